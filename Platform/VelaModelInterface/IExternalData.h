// Data that another module keeps on an element, under a key of the element's external-data component.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
class IElement;

class VELA_API IExternalData
{
public:
    virtual ~IExternalData();
    /// Binds the data to the element that holds it; false for a null element.
    virtual bool SetOwnerElement(IElement* owner) = 0;
    virtual IElement* GetOwnerElement() const = 0;
};
} // namespace vela
