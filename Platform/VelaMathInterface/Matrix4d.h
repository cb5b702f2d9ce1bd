// A 4x4 matrix of doubles that places and moves points in space.
#pragma once

#include "VelaMathInterface/Vector3d.h"

#include <array>

namespace vela
{
/// Row-major; a point is a column (x, y, z, 1), so A * B moves by B first and then by A.
class VELA_API Matrix4d
{
public:
    /// The identity.
    Matrix4d();
    explicit Matrix4d(const std::array<double, 16>& rowMajor) : values(rowMajor) {}

    static Matrix4d Identity() { return Matrix4d(); }
    static Matrix4d Translation(const Vector3d& offset);
    /// The rotation by angle (radians, counter-clockwise looking down the axis) about an axis through the
    /// origin; the identity for a zero axis.
    static Matrix4d Rotation(const Vector3d& axis, double angle);

    double Get(int row, int column) const
    {
        return values[static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(column)];
    }
    const std::array<double, 16>& RowMajor() const { return values; }
    /// False when any value is infinite or not a number: what a product or a move overflowed to.
    bool IsFinite() const;

    Vector3d TransformPoint(const Vector3d& point) const;

    friend VELA_API Matrix4d operator*(const Matrix4d& a, const Matrix4d& b);
    friend bool operator==(const Matrix4d& a, const Matrix4d& b) { return a.values == b.values; }
    friend bool operator!=(const Matrix4d& a, const Matrix4d& b) { return !(a == b); }

private:
    std::array<double, 16> values;
};
} // namespace vela
