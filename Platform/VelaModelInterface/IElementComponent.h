// What a generic element's replaceable components share: a stored kind and the element they serve.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IElement;

class VELA_API IElementComponent
{
public:
    virtual ~IElementComponent();
    /// The name under which the component is stored and made again.
    virtual std::string GetKind() const = 0;
    /// The element the component serves.
    virtual IElement* GetOwnerElement() const = 0;
};
} // namespace vela
