// A 4x4 matrix of doubles that places and moves points in space.
#include "VelaMathInterface/Matrix4d.h"

#include <cmath>

namespace vela
{
Matrix4d::Matrix4d() : values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4d Matrix4d::Translation(const Vector3d& offset)
{
    // The offset fills the last column (indices 3, 7 and 11), where TransformPoint multiplies it
    // by the point's fourth coordinate, 1.
    return Matrix4d({1, 0, 0, offset.X(), 0, 1, 0, offset.Y(), 0, 0, 1, offset.Z(), 0, 0, 0, 1});
}

Matrix4d Matrix4d::Rotation(const Vector3d& axis, double angle)
{
    const double length = axis.Length();
    // Guards the division below; only a length of exactly zero counts as no axis.
    if (length == 0.0)
        return Matrix4d();
    // The formula below holds for a unit axis only, so callers may pass an axis of another length.
    const Vector3d u = axis * (1.0 / length);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    const double x = u.X(), y = u.Y(), z = u.Z();
    // The axis-angle formula. About Z by a quarter turn, c is 0, s is 1 and t is 1 (up to
    // rounding), so the first column becomes (0, 1, 0): X turns to Y.
    return Matrix4d({t * x * x + c, t * x * y - s * z, t * x * z + s * y, 0, //
                     t * x * y + s * z, t * y * y + c, t * y * z - s * x, 0, //
                     t * x * z - s * y, t * y * z + s * x, t * z * z + c, 0, //
                     0, 0, 0, 1});
}

bool Matrix4d::IsFinite() const
{
    for (const double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

Vector3d Matrix4d::TransformPoint(const Vector3d& point) const
{
    const double in[4] = {point.X(), point.Y(), point.Z(), 1.0};
    double out[3] = {};
    // The bottom row is not read and nothing is divided by a fourth coordinate, so a projective
    // matrix would not be applied as such.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k)
            out[row] += Get(row, k) * in[k];
    return Vector3d(out[0], out[1], out[2]);
}

Matrix4d operator*(const Matrix4d& a, const Matrix4d& b)
{
    // Must start at zero, because the loops add into it.
    std::array<double, 16> product{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                product[static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(column)] +=
                    a.Get(row, k) * b.Get(k, column);
    return Matrix4d(product);
}
} // namespace vela
