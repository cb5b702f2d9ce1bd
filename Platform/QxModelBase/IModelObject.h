// What the model module's named objects share: a name and the element that holds them.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IElement;
}

namespace qx
{
class VELA_API IModelObject
{
public:
    virtual ~IModelObject();
    virtual std::wstring GetName() const = 0;
    /// The element that holds the object, or null.
    virtual vela::IElement* GetOwnerElement() = 0;
};
} // namespace qx
