// What offers a generic element's grips and handles to the user interface; a module replaces it with its own for the
// content it owns.
#pragma once

#include "VelaModelInterface/IElementComponent.h"

namespace vela
{
class VELA_API IElementUiManipulatorComponent : public IElementComponent
{
public:
    ~IElementUiManipulatorComponent() override;
};
} // namespace vela
