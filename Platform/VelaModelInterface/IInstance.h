// An element placed in the document by a matrix, such as a floor, a foundation, a door or a wall.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IElementExternalDataComponent.h"
#include "VelaModelInterface/IElementGeometryRelationComponent.h"
#include "VelaModelInterface/IElementPositionBehavior.h"

#include <string>

namespace vela
{
class VELA_API IInstance
{
public:
    virtual ~IInstance();
    static const std::string& ClassType();
    virtual ElementId GetElementId() const = 0;
    /// The basic information of the element that the instance is, or null.
    virtual IElementBasicInformation* GetBasicInformation() = 0;
    virtual const IElementBasicInformation* GetBasicInformation() const = 0;
    /// The instance's position behaviour, or null.
    virtual IElementPositionBehavior* GetPositionBehavior() = 0;
    virtual const IElementPositionBehavior* GetPositionBehavior() const = 0;
    /// The instance's external data, or null.
    virtual IElementExternalDataComponent* GetExternalDataComponent() = 0;
    virtual const IElementExternalDataComponent* GetExternalDataComponent() const = 0;
    /// The instance's geometry, or null.
    virtual IElementGeometryRelationComponent* GetGeometryRelationComponent() = 0;
    virtual const IElementGeometryRelationComponent* GetGeometryRelationComponent() const = 0;
    /// The element that holds the instance (a door's wall), or the invalid id.
    virtual ElementId GetHostElementId() const = 0;
};
} // namespace vela
