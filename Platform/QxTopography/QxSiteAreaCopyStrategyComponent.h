// How a site area's content is copied with its element.
#pragma once

#include "VelaModelInterface/IElementCopyStrategyComponent.h"

namespace qx
{
/// Stored as kind "qx::QxSiteAreaCopyStrategyComponent".
class VELA_API QxSiteAreaCopyStrategyComponent : public vela::IElementCopyStrategyComponent
{
public:
    explicit QxSiteAreaCopyStrategyComponent(vela::IElement* owner) : owner(owner) {}
    std::string GetKind() const override;
    vela::IElement* GetOwnerElement() const override { return owner; }

private:
    vela::IElement* owner;
};
} // namespace qx
