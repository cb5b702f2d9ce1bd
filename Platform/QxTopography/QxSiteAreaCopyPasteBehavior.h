// How a site area is copied and pasted: the outline goes with the element.
#pragma once

#include "VelaModelInterface/IElementCopyPasteComponent.h"

namespace qx
{
/// Stored as kind "qx::QxSiteAreaCopyPasteBehavior".
class VELA_API QxSiteAreaCopyPasteBehavior : public vela::IElementCopyPasteComponent
{
public:
    explicit QxSiteAreaCopyPasteBehavior(vela::IElement* owner) : owner(owner) {}
    std::string GetKind() const override;
    vela::IElement* GetOwnerElement() const override { return owner; }

private:
    vela::IElement* owner;
};
} // namespace qx
