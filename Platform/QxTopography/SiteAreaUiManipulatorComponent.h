// The grips of a site area's outline and text offered to the user interface.
#pragma once

#include "VelaModelInterface/IElementUiManipulatorComponent.h"

namespace qx
{
/// Stored as kind "qx::SiteAreaUiManipulatorComponent".
class VELA_API SiteAreaUiManipulatorComponent : public vela::IElementUiManipulatorComponent
{
public:
    explicit SiteAreaUiManipulatorComponent(vela::IElement* owner) : owner(owner) {}
    std::string GetKind() const override;
    vela::IElement* GetOwnerElement() const override { return owner; }

private:
    vela::IElement* owner;
};
} // namespace qx
