// The platform's shape component: holds an element's graphics shape.
#pragma once

#include "VelaModel/GraphicsElementShape.h"
#include "VelaModelInterface/IElementShapeComponent.h"

namespace vela
{
class VELA_API ElementShapeComponent : public IElementShapeComponent
{
public:
    ~ElementShapeComponent() override;
    GraphicsElementShape* GetGraphicsElementShape() override { return &shape; }
    const GraphicsElementShape* GetGraphicsElementShape() const override { return &shape; }

private:
    GraphicsElementShape shape;
};
} // namespace vela
