// A vector of three doubles and its arithmetic.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
class VELA_API Vector3d
{
public:
    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}

    // Defined in Vector3d.cpp, because the class is incomplete at this point.
    static const Vector3d Zero;
    static const Vector3d UnitX;
    static const Vector3d UnitY;
    static const Vector3d UnitZ;
    static const Vector3d NegaUnitZ;

    constexpr double X() const { return x; }
    constexpr double Y() const { return y; }
    constexpr double Z() const { return z; }

    /// The cross product this x other.
    constexpr Vector3d Cross(const Vector3d& o) const
    {
        // The order of the operands matters: UnitX.Cross(UnitY) is (0, 0, 1 * 1 - 0 * 0), which is
        // UnitZ, and swapping them gives the opposite vector.
        return Vector3d(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }

    // Zero for perpendicular vectors; a vector's product with itself is its squared length, which
    // Length builds on.
    constexpr double Dot(const Vector3d& o) const { return x * o.x + y * o.y + z * o.z; }
    double Length() const;
    /// False when any coordinate is infinite or not a number.
    bool IsFinite() const;

    friend constexpr Vector3d operator+(const Vector3d& a, const Vector3d& b)
    {
        return Vector3d(a.x + b.x, a.y + b.y, a.z + b.z);
    }
    friend constexpr Vector3d operator-(const Vector3d& a, const Vector3d& b)
    {
        return Vector3d(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    friend constexpr Vector3d operator-(const Vector3d& a) { return Vector3d(-a.x, -a.y, -a.z); }
    friend constexpr Vector3d operator*(const Vector3d& a, double s) { return Vector3d(a.x * s, a.y * s, a.z * s); }
    // Forwards to the form above, so both orders give the same result.
    friend constexpr Vector3d operator*(double s, const Vector3d& a) { return a * s; }

    friend constexpr bool operator==(const Vector3d& a, const Vector3d& b)
    {
        // Compares exactly, without a tolerance, so results that differ by rounding are unequal.
        // 0.0 equals -0.0, and a vector holding a NaN is unequal even to itself.
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vector3d& a, const Vector3d& b) { return !(a == b); }

private:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
} // namespace vela
