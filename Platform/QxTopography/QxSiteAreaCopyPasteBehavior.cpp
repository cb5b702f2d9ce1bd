// The copy-paste component that the topography module installs on a site area's element.
#include "QxTopography/QxSiteAreaCopyPasteBehavior.h"

#include "VelaModel/ElementComponentKinds.h"

namespace qx
{
namespace
{
const vela::ElementComponentKindRegistrar<vela::IElementCopyPasteComponent>
    kind("qx::QxSiteAreaCopyPasteBehavior", [](vela::IElement& owner)
         { return vela::OwnerPtr<vela::IElementCopyPasteComponent>(new QxSiteAreaCopyPasteBehavior(&owner)); });
} // namespace

std::string QxSiteAreaCopyPasteBehavior::GetKind() const
{
    return "qx::QxSiteAreaCopyPasteBehavior";
}
} // namespace qx
