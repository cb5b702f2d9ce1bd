// Where an instance stands: its placement matrix.
#pragma once

#include "VelaMathInterface/Matrix4d.h"

namespace vela
{
class VELA_API IElementPositionBehavior
{
public:
    virtual ~IElementPositionBehavior();
    /// The placement: from the instance's own coordinates to the document's.
    virtual Matrix4d GetTransformMatrix() const = 0;
    virtual void SetTransformMatrix(const Matrix4d& matrix) = 0;
};
} // namespace vela
