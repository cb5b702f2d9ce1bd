// What decides how a generic element's content is copied with the element; a module replaces it with its own for the
// content it owns.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IElement;

class VELA_API IElementCopyStrategyComponent
{
public:
    virtual ~IElementCopyStrategyComponent();
    /// The name under which the component is stored and made again.
    virtual std::string GetKind() const = 0;
    /// The element the component serves.
    virtual IElement* GetOwnerElement() const = 0;
};
} // namespace vela
