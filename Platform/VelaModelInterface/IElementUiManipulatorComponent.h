// What offers a generic element's grips and handles to the user interface; a module replaces it with its own for the
// content it owns.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IElement;

class VELA_API IElementUiManipulatorComponent
{
public:
    virtual ~IElementUiManipulatorComponent();
    /// The name under which the component is stored and made again.
    virtual std::string GetKind() const = 0;
    /// The element the component serves.
    virtual IElement* GetOwnerElement() const = 0;
};
} // namespace vela
