// An element whose content is an external object of some module, handled by replaceable components.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IElementCopyPasteComponent.h"
#include "VelaModelInterface/IElementCopyStrategyComponent.h"
#include "VelaModelInterface/IElementUiManipulatorComponent.h"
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

    /// Each setter installs the component in place of the current one; false for a null component, which
    /// leaves the current one.
    virtual bool SetElementCopyPasteComponent(OwnerPtr<IElementCopyPasteComponent> component) = 0;
    virtual bool SetElementCopyStrategyComponent(OwnerPtr<IElementCopyStrategyComponent> component) = 0;
    virtual bool SetElementUiManipulatorComponent(OwnerPtr<IElementUiManipulatorComponent> component) = 0;
    virtual IElementCopyPasteComponent* GetElementCopyPasteComponent() const = 0;
    virtual IElementCopyStrategyComponent* GetElementCopyStrategyComponent() const = 0;
    virtual IElementUiManipulatorComponent* GetElementUiManipulatorComponent() const = 0;
};
} // namespace vela
