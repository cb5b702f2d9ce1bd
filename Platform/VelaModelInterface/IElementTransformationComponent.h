// What moves a generic element's geometry.
#pragma once

#include "VelaMathInterface/Matrix4d.h"

namespace vela
{
class VELA_API IElementTransformationComponent
{
public:
    virtual ~IElementTransformationComponent();
    /// Moves the element's geometry by the matrix; false when the element has nothing to move.
    virtual bool Transform(const Matrix4d& matrix) = 0;
};
} // namespace vela
