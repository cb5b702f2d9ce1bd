// Matrices and vectors: identity, translation, rotation, product and moving a point.
#include "VelaMathInterface/Matrix4d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using vela::Matrix4d;
using vela::Vector3d;

// Compares points by coordinate within 1e-12, for results that pass through sines and cosines.
// Vector arithmetic and plain translations use exact equality instead, because their small numbers
// are exact in a double. The matrix table sends one point through each matrix, and the products
// show which factor acts first.
void ExpectNear(const Vector3d& expected, const Vector3d& actual)
{
    EXPECT_NEAR(expected.X(), actual.X(), 1e-12);
    EXPECT_NEAR(expected.Y(), actual.Y(), 1e-12);
    EXPECT_NEAR(expected.Z(), actual.Z(), 1e-12);
}

TEST(Vector3dTest, Arithmetic)
{
    const Vector3d a(1, 2, 3);
    const Vector3d b(4, -5, 6);
    EXPECT_EQ(Vector3d(5, -3, 9), a + b);
    EXPECT_EQ(Vector3d(-3, 7, -3), a - b);
    EXPECT_EQ(Vector3d(-1, -2, -3), -a);
    EXPECT_EQ(Vector3d(2, 4, 6), a * 2.0);
    EXPECT_EQ(Vector3d(2, 4, 6), 2.0 * a);
    // 1 * 4 + 2 * -5 + 3 * 6 = 12.
    EXPECT_EQ(12.0, a.Dot(b));
    EXPECT_EQ(5.0, Vector3d(3, 0, 4).Length());
}

TEST(Matrix4dTest, TransformsPoints)
{
    // Half of pi. Its cosine comes out as a tiny number and not zero, hence the tolerance.
    const double quarter = std::acos(0.0);
    const Vector3d p(1, 2, 3);
    struct Case
    {
        const char* name;
        Matrix4d matrix;
        Vector3d expected;
    };
    // A turn about z takes (x, y) to (-y, x), so (1, 2, 3) becomes (-2, 1, 3). The axis of length
    // 5 must be normalised or it would scale the point, and a zero axis, which has no direction,
    // gives no turn. Turning and then moving by 10 gives (8, 1, 3); moving first gives (11, 2, 3),
    // which turns into (-2, 11, 3).
    const Case cases[] = {
        {"identity", Matrix4d::Identity(), p},
        {"translation", Matrix4d::Translation(Vector3d(10, -1, 0.5)), Vector3d(11, 1, 3.5)},
        {"quarter turn about z", Matrix4d::Rotation(Vector3d::UnitZ, quarter), Vector3d(-2, 1, 3)},
        {"about a long x axis", Matrix4d::Rotation(Vector3d(5, 0, 0), quarter), Vector3d(1, -3, 2)},
        {"zero axis", Matrix4d::Rotation(Vector3d::Zero, quarter), p},
        // The right-hand matrix acts first: turn, then move.
        {"product", Matrix4d::Translation(Vector3d(10, 0, 0)) * Matrix4d::Rotation(Vector3d::UnitZ, quarter),
         Vector3d(8, 1, 3)},
        {"product the other way",
         Matrix4d::Rotation(Vector3d::UnitZ, quarter) * Matrix4d::Translation(Vector3d(10, 0, 0)), Vector3d(-2, 11, 3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNear(c.expected, c.matrix.TransformPoint(p));
    }
    const Matrix4d m = Matrix4d::Translation(Vector3d(1, 2, 3));
    EXPECT_EQ(m, Matrix4d::Identity() * m);
    EXPECT_EQ(m, m * Matrix4d::Identity());
    // Translations add up under multiplication: (1, 2, 3) twice is (2, 4, 6).
    EXPECT_EQ(Matrix4d::Translation(Vector3d(2, 4, 6)), m * m);
}
} // namespace
