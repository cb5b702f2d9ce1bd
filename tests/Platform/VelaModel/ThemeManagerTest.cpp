// The theme's default style data: fixed values per kind, fresh objects, and failure on demand.
#include "VelaModel/ThemeManager.h"

#include "Support/PlatformTest.h"
#include "VelaModel/GraphicsStyleData.h"

namespace
{
using E = vela::EnThemeDefaultGraphics;

// The first test fetches each of these fifteen kinds twice and expects 30 fetches, so a change to
// this list changes that number too.
const E kKinds[] = {E::TDG_Category_Wall,         E::TDG_Category_Roof,         E::TDG_Category_Floor,
                    E::TDG_Category_Door,         E::TDG_Category_Window,       E::TDG_Category_Stair,
                    E::TDG_Category_Railing,      E::TDG_Category_Column,       E::TDG_Category_Beam,
                    E::TDG_Category_Foundation,   E::TDG_Category_MEPConnector, E::TDG_Category_SlopeLine,
                    E::TDG_Category_RevitElement, E::TDG_Category_HoopingBar,   E::TDG_Category_LongitudinalBar};

class ThemeManagerTest : public qxtest::PlatformTest
{
};

TEST_F(ThemeManagerTest, EveryKindHasItsOwnValuesInAFreshObject)
{
    vela::ThemeManager* themes = vela::ThemeManager::GetInstance();
    ASSERT_NE(nullptr, themes);
    for (E kind : kKinds)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        // Both objects are held at once. Had the first been released, the second could reuse its
        // address and the comparison of pointers would prove nothing.
        auto first = themes->GetGStyleData(kind);
        auto second = themes->GetGStyleData(kind);
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        EXPECT_NE(first.get(), second.get());
        // Compares each kind with the fourteen others, so no two kinds may share a surface colour.
        // The expected side comes from the static lookup, the other from the fetched object.
        for (E other : kKinds)
        {
            if (other != kind)
            {
                EXPECT_NE(vela::ThemeManager::GetThemeValues(other).surfaceColor, first->GetValues().surfaceColor);
            }
        }
    }
    // Fifteen kinds times two fetches; the static lookups in the inner loop add none. The count is
    // taken before the fetch of kind 0 below, which it does not include.
    EXPECT_EQ(30u, themes->GetFetches().size());
    EXPECT_EQ(nullptr, themes->GetGStyleData(static_cast<E>(0)));
}

TEST_F(ThemeManagerTest, KindsHoldTheirThemeValues)
{
    // A row holds only what varies between kinds. Everything not set from it below keeps the
    // default of GraphicsStyleValues, and the comparison covers the whole value.
    struct Case
    {
        E kind;
        vela::Color surface;
        double opacity;
        vela::Color lines;
        double cutWidth;
    } cases[] = {
        {E::TDG_Category_Wall, {200, 200, 200}, 1.0, {0, 0, 0}, 3.0},
        {E::TDG_Category_Window, {150, 200, 230}, 0.5, {0, 0, 0}, 2.0},
        {E::TDG_Category_Railing, {120, 120, 120}, 1.0, {0, 0, 0}, 1.0},
        {E::TDG_Category_MEPConnector, {255, 167, 79}, 1.0, {255, 167, 79}, 1.0},
        {E::TDG_Category_LongitudinalBar, {255, 0, 0}, 1.0, {255, 0, 0}, 2.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        vela::GraphicsStyleValues expected;
        expected.surfaceColor = c.surface;
        expected.surfaceOpacity = c.opacity;
        // One colour serves both projection and cut lines, so a kind with differing line colours
        // would need another column.
        expected.projectionLineColor = expected.cutLineColor = c.lines;
        expected.projectionLineTypeName = expected.cutLineTypeName = L"StraightLine";
        expected.cutLineWidth = c.cutWidth;
        auto data = vela::ThemeManager::GetInstance()->GetGStyleData(c.kind);
        ASSERT_NE(nullptr, data);
        EXPECT_EQ(expected, data->GetValues());
        EXPECT_EQ(expected, vela::ThemeManager::GetThemeValues(c.kind));
    }
    // For a value without a theme the static lookup gives default values, whereas GetGStyleData
    // gives null.
    EXPECT_EQ(vela::GraphicsStyleValues{}, vela::ThemeManager::GetThemeValues(static_cast<E>(0)));
}

TEST_F(ThemeManagerTest, ManagerAndSingleKindGoMissingOnDemandUntilReset)
{
    // The failures are static state shared by every use of the manager, so they last until the
    // reset below.
    vela::ThemeManager::failures.missingData.insert(E::TDG_Category_Door);
    EXPECT_EQ(nullptr, vela::ThemeManager::GetInstance()->GetGStyleData(E::TDG_Category_Door));
    EXPECT_NE(nullptr, vela::ThemeManager::GetInstance()->GetGStyleData(E::TDG_Category_Wall));
    // The refused fetch is recorded as well. Door was asked for first, so it is entry 0, and its
    // serial number is 0 because no object was handed out.
    ASSERT_EQ(2u, vela::ThemeManager::GetInstance()->GetFetches().size());
    EXPECT_EQ(0u, vela::ThemeManager::GetInstance()->GetFetches()[0].dataSerialNumber);
    // From here GetInstance gives null, so every check that goes through the manager has to come
    // before this or after the reset.
    vela::ThemeManager::failures.noInstance = true;
    EXPECT_EQ(nullptr, vela::ThemeManager::GetInstance());

    // One reset must undo both failures: the manager is back, and Door has data again.
    vela::testcontrol::ResetPlatformState();
    ASSERT_NE(nullptr, vela::ThemeManager::GetInstance());
    EXPECT_NE(nullptr, vela::ThemeManager::GetInstance()->GetGStyleData(E::TDG_Category_Door));
}
} // namespace
