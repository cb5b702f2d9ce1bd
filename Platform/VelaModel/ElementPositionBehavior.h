// The platform's position behaviour: an instance's placement matrix.
#pragma once

#include "VelaModelInterface/IElementPositionBehavior.h"

namespace vela
{
class VELA_API ElementPositionBehavior : public IElementPositionBehavior
{
public:
    Matrix4d GetTransformMatrix() const override { return matrix; }
    /// A matrix that is not finite (what an overflowed product gives) is refused: the placement stays.
    void SetTransformMatrix(const Matrix4d& value) override
    {
        if (value.IsFinite())
            matrix = value;
    }

private:
    Matrix4d matrix;
};
} // namespace vela
