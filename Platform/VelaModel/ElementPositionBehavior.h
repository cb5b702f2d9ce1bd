// The platform's position behaviour: an instance's placement matrix.
#pragma once

#include "VelaModelInterface/IElementPositionBehavior.h"

namespace vela
{
class VELA_API ElementPositionBehavior : public IElementPositionBehavior
{
public:
    Matrix4d GetTransformMatrix() const override { return matrix; }
    void SetTransformMatrix(const Matrix4d& value) override { matrix = value; }

private:
    Matrix4d matrix;
};
} // namespace vela
