// An element whose content is an external object of some module, moved by its transformation component.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/IElementTransformationComponent.h"
#include "VelaModelInterface/IExternalObject.h"

#include <string>

namespace vela
{
class VELA_API IGenericElement
{
public:
    virtual ~IGenericElement();
    static const std::string& ClassType();
    virtual ElementId GetElementId() const = 0;
    /// The component that moves the element, or null.
    virtual IElementTransformationComponent* GetTransformationComponent() = 0;
    /// The element's external object, or null.
    virtual IExternalObject* GetExternalObject() = 0;
    virtual const IExternalObject* GetExternalObject() const = 0;
};
} // namespace vela
