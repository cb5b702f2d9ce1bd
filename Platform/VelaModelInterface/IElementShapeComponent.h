// The part of an element's geometry that holds its graphics shape.
#pragma once

#include "VelaModelInterface/IGraphicsElementShape.h"

namespace vela
{
class VELA_API IElementShapeComponent
{
public:
    virtual ~IElementShapeComponent();
    virtual IGraphicsElementShape* GetGraphicsElementShape() = 0;
    virtual const IGraphicsElementShape* GetGraphicsElementShape() const = 0;
};
} // namespace vela
