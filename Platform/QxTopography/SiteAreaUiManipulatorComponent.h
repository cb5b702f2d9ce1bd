// The user-interface manipulator component that the topography module installs on a site area's element.
#pragma once

#include "VelaModel/OwnedElementComponent.h"
#include "VelaModelInterface/IElementUiManipulatorComponent.h"

namespace qx
{
/// Stored as kind "qx::SiteAreaUiManipulatorComponent".
class VELA_API SiteAreaUiManipulatorComponent : public vela::OwnedElementComponent<vela::IElementUiManipulatorComponent>
{
public:
    using OwnedElementComponent::OwnedElementComponent;
    std::string GetKind() const override;
};
} // namespace qx
