// What decides how a generic element's content is copied with the element; a module replaces it with its own for the
// content it owns.
#pragma once

#include "VelaModelInterface/IElementComponent.h"

namespace vela
{
class VELA_API IElementCopyStrategyComponent : public IElementComponent
{
public:
    ~IElementCopyStrategyComponent() override;
};
} // namespace vela
