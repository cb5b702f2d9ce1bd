// The platform's named vectors.
#include "VelaMathInterface/Vector3d.h"

#include <cmath>

namespace vela
{
const Vector3d Vector3d::Zero{0.0, 0.0, 0.0};
const Vector3d Vector3d::UnitX{1.0, 0.0, 0.0};
const Vector3d Vector3d::UnitY{0.0, 1.0, 0.0};
const Vector3d Vector3d::UnitZ{0.0, 0.0, 1.0};
const Vector3d Vector3d::NegaUnitZ{0.0, 0.0, -1.0};

double Vector3d::Length() const
{
    // For (3, 4, 0) the dot product is 25 and the length 5. Because squares are summed first, very
    // large finite coordinates can give an infinite length.
    return std::sqrt(Dot(*this));
}

bool Vector3d::IsFinite() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}
} // namespace vela
