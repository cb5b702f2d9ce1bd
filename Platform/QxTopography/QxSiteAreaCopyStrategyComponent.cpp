// The copy-strategy component that the topography module installs on a site area's element.
#include "QxTopography/QxSiteAreaCopyStrategyComponent.h"

#include "VelaModel/ElementComponentKinds.h"

namespace qx
{
namespace
{
const vela::ElementComponentKindRegistrar<vela::IElementCopyStrategyComponent>
    kind("qx::QxSiteAreaCopyStrategyComponent", [](vela::IElement& owner)
         { return vela::OwnerPtr<vela::IElementCopyStrategyComponent>(new QxSiteAreaCopyStrategyComponent(&owner)); });
} // namespace

std::string QxSiteAreaCopyStrategyComponent::GetKind() const
{
    return "qx::QxSiteAreaCopyStrategyComponent";
}
} // namespace qx
