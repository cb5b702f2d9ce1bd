// The platform's transformation component: moves a generic element by moving its external object.
#pragma once

#include "VelaModelInterface/IElementTransformationComponent.h"

namespace vela
{
class GenericElement;

class VELA_API ElementTransformationComponent : public IElementTransformationComponent
{
public:
    explicit ElementTransformationComponent(GenericElement& owner) : owner(owner) {}
    /// False when the element has no external object or the object refuses the move (see ExternalObject).
    bool Transform(const Matrix4d& matrix) override;

private:
    GenericElement& owner;
};
} // namespace vela
