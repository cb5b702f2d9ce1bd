// The user-interface manipulator component that the topography module installs on a site area's element.
#include "QxTopography/SiteAreaUiManipulatorComponent.h"

#include "VelaModel/ElementComponentKinds.h"

namespace qx
{
namespace
{
const vela::ElementComponentKindRegistrar<vela::IElementUiManipulatorComponent>
    kind("qx::SiteAreaUiManipulatorComponent", [](vela::IElement& owner)
         { return vela::OwnerPtr<vela::IElementUiManipulatorComponent>(new SiteAreaUiManipulatorComponent(&owner)); });
} // namespace

std::string SiteAreaUiManipulatorComponent::GetKind() const
{
    return "qx::SiteAreaUiManipulatorComponent";
}
} // namespace qx
