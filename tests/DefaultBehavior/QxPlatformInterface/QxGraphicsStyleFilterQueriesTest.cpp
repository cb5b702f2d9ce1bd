// The category queries of QxGraphicsStyleFilter: internal, selection-filter, cuttable and visibility-filter.
#include "QxGraphicsStyleFilter.h"

#include "QxAidedModel/QxAddinCategoryFilterManager.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxModelBase/QxProductTypeUtils.h"
#include "Support/PlatformTest.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "QxModelBase/CategoryIdentityNames.h"

#include <set>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

class FilterQueriesTest : public qxtest::ProjectDocumentTest
{
protected:
    QxGraphicsStyleFilter filter;
    // The manager is reached through a static accessor, so categories registered here affect the
    // filter's answers, and the queries the filter makes can be read back from it.
    qx::QxAddinCategoryFilterManager& addins = *qx::QxAddinCategoryFilterManager::Get();
};

// The product type alone decides between an empty result and the 38 categories. The document plays
// no part, as null and a real project document give equal lists.
TEST_F(FilterQueriesTest, InternalCategoriesOnlyInAnInHouseProduct)
{
    qx::QxProductTypeUtils::SetInHouseType(false);
    EXPECT_TRUE(filter.GetInternalCategoriesForObjectStyleSetting(document.get()).empty());

    qx::QxProductTypeUtils::SetInHouseType(true);
    const auto internal = filter.GetInternalCategoriesForObjectStyleSetting(nullptr);
    // Stops the test on a wrong size, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(38u, internal.size());
    EXPECT_EQ(V::BICU_SKETCH_ROOF_BOUNDARY_CURVE, internal.front());
    EXPECT_EQ(V::BICU_TEMPORARY_DIMENSION, internal.back());
    EXPECT_EQ(internal, filter.GetInternalCategoriesForObjectStyleSetting(document.get()));
    // One query for each of the three calls above, including the one that returned nothing: the
    // product type is read anew each time, so switching it takes effect on the next call.
    EXPECT_EQ(3, qx::QxProductTypeUtils::GetQueryCount());
}

// Each entry pairs a category with true. Neither the document, null or real, nor the flag changes
// the result.
TEST_F(FilterQueriesTest, SelectionFilterOffersEveryCategoryEntryInOrder)
{
    const auto offered = filter.GetCategoriesForSelectionFilter(nullptr, false);
    ASSERT_EQ(129u, offered.size());
    EXPECT_EQ(std::make_pair(V::BICU_NEW_GRID, true), offered.front());
    EXPECT_TRUE(std::all_of(offered.begin(), offered.end(), [](const auto& entry) { return entry.second; }));
    EXPECT_EQ(offered, filter.GetCategoriesForSelectionFilter(document.get(), true));

    // A repeated category is not merged. BICU_NEW_GRID is now offered at both the front and the
    // back, giving 130 entries.
    filter.AddCategory(L"again", V::BICU_NEW_GRID);
    const auto again = filter.GetCategoriesForSelectionFilter(document.get(), false);
    EXPECT_EQ(130u, again.size());
    EXPECT_EQ(std::make_pair(V::BICU_NEW_GRID, true), again.back());
}

TEST_F(FilterQueriesTest, CuttableSetHoldsItsMembersAndAnswersWithoutAskingTheAddins)
{
    // clang-format off
    const vela::UniIdentity* const cuttable[] = {
        &V::BICU_STRUCTURE_WALL, &V::BICU_STRUCTURE_BEAM, &V::BICU_STRUCTURE_FLOOR,
        &V::BICU_STRUCTURE_COLUMN, &V::BICU_POINT_FAMILY, &V::BICU_LINE_FAMILY,
        &V::BICU_WINDOW, &V::BICU_NEW_WINDOW, &V::BICU_DOOR,
        &V::BICU_NEW_DOOR, &V::BICU_STAIR, &V::BICU_NEW_STAIR,
        &V::BICU_COMBINED_STAIR, &V::BICU_NEW_COMBINED_STAIR, &V::BICU_ROOF,
        &V::BICU_NEW_ROOF, &V::BICU_RAILING, &V::BICU_HANDRAIL,
        &V::BICU_BALUSTER, &Q::BICU_SHEAR_WALL, &Q::BICU_MASONRY_WALL,
        &Q::BICU_WALL_UNCATEGORY, &Q::BICU_FRAMED_COLUMN, &Q::BICU_CONTRSTUCTIONAL_COLUMN,
        &Q::BICU_COLUMN_UNCATEGORY, &Q::BICU_FRAMED_BEAM, &Q::BICU_LINK_BEAM,
        &Q::BICU_RING_BEAM, &Q::BICU_LINTEL_BEAM, &Q::BICU_BEAM_UNCATEGORY,
        &Q::BICU_SUMP_PIT, &Q::BICU_SURFACE_DIVISION, &Q::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
        &Q::BICU_CONCRETE_PILE_FOUNDATION_CAP, &Q::BICU_CUSHION, &Q::QX_EXCAVATION,
        &Q::QX_WATERS, &Q::BICU_TOPOGRAPHY_POINT, &Q::QX_MAP,
        &V::BICU_CORNICE, &V::BICU_POST_POURED_STRIP, &Q::QX_BACKFILLING,
        &Q::QX_LEVELSITE, &Q::BICU_STAIR_UNCATEGORY, &Q::QX_REGIONELEMENT,
        &Q::QX_REGIONELEMENT_PLANT_LAWN, &Q::QX_REGIONELEMENT_DRY_FARM, &Q::QX_REGIONELEMENT_WATER_STONE,
        &Q::QX_REGIONELEMENT_FLOOR_TILE, &Q::QX_REGIONELEMENT_FLOOR_TILE_1, &Q::QX_REGIONELEMENT_ASPHALT,
        &Q::QX_REGIONELEMENT_ASPHALT_1, &Q::QX_REGIONELEMENT_CEMENT, &Q::QX_REGIONELEMENT_CONCRETE,
        &Q::QX_REGIONELEMENT_GRAVEL, &V::BICU_TRENCH, &V::BICU_COLUMN_CAP,
        &V::BICU_PRESSURE_TOP, &V::BICU_COLUMN_SUPPORT, &V::BICU_STEP_INS,
        &V::BICU_APROLL,
    };
    // clang-format on
    std::set<std::wstring> expected;
    // Members are compared by name, so both sides become sets of strings and the order of the
    // table above doesn't matter.
    for (const vela::UniIdentity* category : cuttable)
        expected.insert(qx::CategoryIdentityNames::NameOf(*category));
    // Guards the table itself: an entry listed twice, or two identities sharing one name, would
    // collapse in the set and bring the size below 61.
    ASSERT_EQ(61u, expected.size());
    std::set<std::wstring> members;
    // Walks all named identities rather than just the table, so a category wrongly treated as
    // cuttable is caught as well as a missing one.
    for (const auto& entry : qx::CategoryIdentityNames::All())
        if (filter.IsCuttableCategoryByPlanViewCutPlane(*entry.identity))
            members.insert(entry.name);
    EXPECT_EQ(expected, members);
    // A member of the set is answered at once, while any other identity costs one question to the
    // add-in manager. The number of recorded queries is therefore the number of names minus the 61
    // members.
    EXPECT_EQ(qx::CategoryIdentityNames::All().size() - 61, addins.GetCuttableQueries().size());

    // Clears the queries recorded by the walk above, so that the empty check at the end covers
    // just the ten calls that follow, five categories on two filter objects.
    addins.Reset();
    const QxGraphicsStyleFilter other;
    for (const auto* category :
         {&V::BICU_STRUCTURE_WALL, &Q::BICU_STAIR_UNCATEGORY, &V::BICU_APROLL, &Q::BICU_SHEAR_WALL, &V::BICU_HANDRAIL})
    {
        EXPECT_TRUE(filter.IsCuttableCategoryByPlanViewCutPlane(*category));
        EXPECT_TRUE(other.IsCuttableCategoryByPlanViewCutPlane(*category));
    }
    EXPECT_TRUE(addins.GetCuttableQueries().empty());
}

TEST_F(FilterQueriesTest, CategoryOutsideTheSetTakesTheAddinAnswer)
{
    // Outside the built-in set the manager's answer is final: false while nothing is registered
    // for the category, true for one that was registered beforehand.
    EXPECT_FALSE(filter.IsCuttableCategoryByPlanViewCutPlane(V::BICU_MODEL_LINE));
    addins.AddCuttableCategory(Q::BICU_CURTAIN_WALL_PANEL);
    EXPECT_TRUE(filter.IsCuttableCategoryByPlanViewCutPlane(Q::BICU_CURTAIN_WALL_PANEL));
    // Queries are recorded in call order whatever the answer was, so the refused BICU_MODEL_LINE
    // appears as well. Registering a category doesn't count as a query.
    EXPECT_EQ((std::vector<vela::UniIdentity>{V::BICU_MODEL_LINE, Q::BICU_CURTAIN_WALL_PANEL}),
              addins.GetCuttableQueries());
}

// The visibility filter doesn't draw on the object-style groups: 定位 and BICU_NEW_GRID both have a
// place there, yet here they give an invalid identity and an empty result. These are normal
// answers, so no warning is logged.
TEST_F(FilterQueriesTest, VisibilityFilterQueriesAreEmpty)
{
    EXPECT_FALSE(filter.GetVisibiltyFilterGroupRelatedCategory(L"定位").IsValid());
    EXPECT_TRUE(filter.GetCategoriesForVisibilityFilter(document.get()).empty());
    EXPECT_TRUE(filter.GetVisibilityFilterGroupForCategory(V::BICU_NEW_GRID).empty());
    EXPECT_TRUE(filter.GetAllVisibilityFilterGroups().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}
} // namespace
