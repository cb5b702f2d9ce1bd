// The category queries of QxGraphicsStyleFilter: internal, selection-filter, cuttable and visibility-filter.
#include "QxGraphicsStyleFilter.h"

#include "QxAidedModel/QxAddinCategoryFilterManager.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxModelBase/QxProductTypeUtils.h"
#include "Support/PlatformTest.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "QxModelBase/CategoryIdentityNames.h"

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

class FilterQueriesTest : public qxtest::ProjectDocumentTest
{
protected:
    QxGraphicsStyleFilter filter;
    qx::QxAddinCategoryFilterManager& addins = *qx::QxAddinCategoryFilterManager::Get();
};

TEST_F(FilterQueriesTest, InternalCategoriesOnlyInAnInHouseProduct)
{
    qx::QxProductTypeUtils::SetInHouseType(false);
    EXPECT_TRUE(filter.GetInternalCategoriesForObjectStyleSetting(document.get()).empty());

    qx::QxProductTypeUtils::SetInHouseType(true);
    const auto internal = filter.GetInternalCategoriesForObjectStyleSetting(nullptr);
    ASSERT_EQ(38u, internal.size());
    EXPECT_EQ(V::BICU_SKETCH_ROOF_BOUNDARY_CURVE, internal.front());
    EXPECT_EQ(V::BICU_TEMPORARY_DIMENSION, internal.back());
    EXPECT_EQ(internal, filter.GetInternalCategoriesForObjectStyleSetting(document.get()));
    EXPECT_EQ(3, qx::QxProductTypeUtils::GetQueryCount());
}

TEST_F(FilterQueriesTest, SelectionFilterOffersEveryCategoryEntryInOrder)
{
    const auto offered = filter.GetCategoriesForSelectionFilter(nullptr, false);
    ASSERT_EQ(129u, offered.size());
    EXPECT_EQ(std::make_pair(V::BICU_NEW_GRID, true), offered.front());
    EXPECT_TRUE(std::all_of(offered.begin(), offered.end(), [](const auto& entry) { return entry.second; }));
    EXPECT_EQ(offered, filter.GetCategoriesForSelectionFilter(document.get(), true));

    filter.AddCategory(L"again", V::BICU_NEW_GRID);
    const auto again = filter.GetCategoriesForSelectionFilter(document.get(), false);
    EXPECT_EQ(130u, again.size());
    EXPECT_EQ(std::make_pair(V::BICU_NEW_GRID, true), again.back());
}

TEST_F(FilterQueriesTest, CuttableSetAnswersWithoutAskingTheAddins)
{
    std::size_t members = 0;
    for (const auto& entry : qx::CategoryIdentityNames::All())
        if (filter.IsCuttableCategoryByPlanViewCutPlane(*entry.identity))
            ++members;
    EXPECT_EQ(61u, members);
    EXPECT_EQ(qx::CategoryIdentityNames::All().size() - 61, addins.GetCuttableQueries().size());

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
    EXPECT_FALSE(filter.IsCuttableCategoryByPlanViewCutPlane(V::BICU_MODEL_LINE));
    addins.AddCuttableCategory(Q::BICU_CURTAIN_WALL_PANEL);
    EXPECT_TRUE(filter.IsCuttableCategoryByPlanViewCutPlane(Q::BICU_CURTAIN_WALL_PANEL));
    EXPECT_EQ((std::vector<vela::UniIdentity>{V::BICU_MODEL_LINE, Q::BICU_CURTAIN_WALL_PANEL}),
              addins.GetCuttableQueries());
}

TEST_F(FilterQueriesTest, VisibilityFilterQueriesAreEmpty)
{
    EXPECT_FALSE(filter.GetVisibiltyFilterGroupRelatedCategory(L"定位").IsValid());
    EXPECT_TRUE(filter.GetCategoriesForVisibilityFilter(document.get()).empty());
    EXPECT_TRUE(filter.GetVisibilityFilterGroupForCategory(V::BICU_NEW_GRID).empty());
    EXPECT_TRUE(filter.GetAllVisibilityFilterGroups().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}
} // namespace
