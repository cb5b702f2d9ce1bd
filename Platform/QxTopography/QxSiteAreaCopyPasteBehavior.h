// The copy-paste component that the topography module installs on a site area's element.
#pragma once

#include "VelaModel/OwnedElementComponent.h"
#include "VelaModelInterface/IElementCopyPasteComponent.h"

namespace qx
{
/// Stored as kind "qx::QxSiteAreaCopyPasteBehavior".
class VELA_API QxSiteAreaCopyPasteBehavior : public vela::OwnedElementComponent<vela::IElementCopyPasteComponent>
{
public:
    using OwnedElementComponent::OwnedElementComponent;
    std::string GetKind() const override;
};
} // namespace qx
