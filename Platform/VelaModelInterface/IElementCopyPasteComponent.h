// What copies a generic element to the clipboard and pastes it back; a module replaces it with its own for the content
// it owns.
#pragma once

#include "VelaModelInterface/IElementComponent.h"

namespace vela
{
class VELA_API IElementCopyPasteComponent : public IElementComponent
{
public:
    ~IElementCopyPasteComponent() override;
};
} // namespace vela
