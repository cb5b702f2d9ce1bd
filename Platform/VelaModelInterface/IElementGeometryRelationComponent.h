// An element's geometry: its shape and whether that shape waits for regeneration.
#pragma once

#include "VelaModelInterface/IElementRegenerationState.h"
#include "VelaModelInterface/IElementShapeComponent.h"

namespace vela
{
class VELA_API IElementGeometryRelationComponent
{
public:
    virtual ~IElementGeometryRelationComponent();
    /// Each null when the element has none.
    virtual IElementShapeComponent* GetShapeComponent() = 0;
    virtual const IElementShapeComponent* GetShapeComponent() const = 0;
    virtual IElementRegenerationState* GetRegenerationState() = 0;
    virtual const IElementRegenerationState* GetRegenerationState() const = 0;
};
} // namespace vela
