// The copy-strategy component that the topography module installs on a site area's element.
#pragma once

#include "VelaModel/OwnedElementComponent.h"
#include "VelaModelInterface/IElementCopyStrategyComponent.h"

namespace qx
{
/// Stored as kind "qx::QxSiteAreaCopyStrategyComponent".
class VELA_API QxSiteAreaCopyStrategyComponent : public vela::OwnedElementComponent<vela::IElementCopyStrategyComponent>
{
public:
    using OwnedElementComponent::OwnedElementComponent;
    std::string GetKind() const override;
};
} // namespace qx
