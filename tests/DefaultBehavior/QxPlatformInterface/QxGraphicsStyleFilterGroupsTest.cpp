// The object-style groups of QxGraphicsStyleFilter: built-in lists, the shared group list and category edits.
#include "QxGraphicsStyleFilter.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "Support/PlatformTest.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

// The order is part of the data. Tests compare the library's list with this vector as a whole, the
// position of a name is also its index into the per-group counts, and TearDown adds the names back
// in this sequence.
const std::vector<std::wstring> kBuiltInGroups = {L"定位",     L"主体结构",   L"基础",     L"地形与场地", L"施工",
                                                  L"视图注释", L"自定义构件", L"导入对象", L"链接对象"};

// Puts the library-wide group list back as the library built it.
class GroupListTest : public qxtest::ProjectDocumentTest
{
protected:
    // Group edits outlive the filter object that made them, so without this step a group added or
    // removed in one test would still be seen by the next.
    void TearDown() override
    {
        // The list is emptied before the built-in names go back because AddGroup appends even a
        // name that is already present. Adding onto a list that still held 施工 would leave it there
        // twice and at the wrong place.
        for (const auto& name : filter.GetAllObjectStyleSettingGroups(false))
            filter.RemoveGroup(name);
        for (const auto& name : kBuiltInGroups)
            filter.AddGroup(name);
        qxtest::ProjectDocumentTest::TearDown();
    }

    // GoogleTest builds a new fixture object for each test, so category edits made through this
    // filter vanish with it and need no undoing in TearDown.
    QxGraphicsStyleFilter filter;
};

TEST_F(GroupListTest, NewFilterHoldsTheNineBuiltInGroups)
{
    const auto& categories = filter.GetCategories();
    ASSERT_EQ(129u, categories.size());
    EXPECT_EQ(V::BICU_NEW_GRID, categories.front());
    EXPECT_EQ(V::BICU_LINK_DOCUMENT_ELEMENT, categories.back());
    EXPECT_EQ(129u, filter.GetCategoryToGroupNameMap().size());
    EXPECT_EQ(kBuiltInGroups, filter.GetAllObjectStyleSettingGroups(false));
    EXPECT_EQ(kBuiltInGroups, filter.GetAllObjectStyleSettingGroups(true));

    // One counter per built-in group, in the order of kBuiltInGroups. The expected counts 6 + 34 +
    // 8 + 22 + 15 + 20 + 6 + 17 + 1 add up to the 129 categories, so a category that moves between
    // groups shows up even though the total stays the same.
    std::vector<std::size_t> perGroup(kBuiltInGroups.size());
    for (const auto& category : categories)
    {
        const auto group = filter.GetObjectStyleSettingGroupForCategory(category, false);
        const auto at = std::find(kBuiltInGroups.begin(), kBuiltInGroups.end(), group);
        // This has to stop the test rather than just record a failure: for an unknown group the
        // index below would be 9, one past the last counter.
        ASSERT_NE(kBuiltInGroups.end(), at);
        ++perGroup[static_cast<std::size_t>(at - kBuiltInGroups.begin())];
    }
    EXPECT_EQ((std::vector<std::size_t>{6, 34, 8, 22, 15, 20, 6, 17, 1}), perGroup);
}

// Each row is asked with both values of the flag and must give the same group. The last two rows
// are categories a new filter doesn't hold, for which the answer is an empty string and not an
// error.
TEST_F(GroupListTest, GroupOfCategoryIgnoresFlagAndIsEmptyWhenUngrouped)
{
    struct Case
    {
        const vela::UniIdentity* category;
        std::wstring group;
    } cases[] = {{&Q::BICU_SHEAR_WALL, L"主体结构"},
                 {&V::BICU_STRUCTURE_SLOPELINE, L"定位"},
                 {&Q::QX_IFC_OTHER_INSTANCE, L"导入对象"},
                 {&V::BICU_SKETCH, L""},
                 {&V::BICU_WINDOW, L""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.group));
        EXPECT_EQ(c.group, filter.GetObjectStyleSettingGroupForCategory(*c.category, false));
        EXPECT_EQ(c.group, filter.GetObjectStyleSettingGroupForCategory(*c.category, true));
    }
}

// The group list and the category-to-group map are separate: removing 定位 takes the list from 9
// names to 8, yet BICU_NEW_GRID still reports it. Removing an unknown name also returns true, so
// the result doesn't tell whether the list changed.
TEST_F(GroupListTest, RemoveGroupLeavesCategoriesTheirGroup)
{
    EXPECT_TRUE(filter.RemoveGroup(L"定位"));
    EXPECT_EQ(8u, filter.GetAllObjectStyleSettingGroups(false).size());
    EXPECT_EQ(L"定位", filter.GetObjectStyleSettingGroupForCategory(V::BICU_NEW_GRID, false));
    EXPECT_TRUE(filter.RemoveGroup(L"no such group"));
    EXPECT_EQ(8u, filter.GetAllObjectStyleSettingGroups(false).size());
}

TEST_F(GroupListTest, AddAndInsertGroupAreSeenByEveryFilterObject)
{
    // Created before the edits and never edited itself, so whatever it reports below must come
    // from the shared list.
    const QxGraphicsStyleFilter other;
    EXPECT_TRUE(filter.AddGroup(L"施工"));
    // A new name goes directly before the reference name, here index 2, which pushes 基础 to 3. When
    // the reference isn't in the list, as in the next call, the name is appended instead, and the
    // call still returns true.
    EXPECT_TRUE(filter.InsertGroupBefore(L"new", L"基础"));
    EXPECT_TRUE(filter.InsertGroupBefore(L"last", L"absent"));
    const std::vector<std::wstring> expected = {L"定位",       L"主体结构", L"new",      L"基础",
                                                L"地形与场地", L"施工",     L"视图注释", L"自定义构件",
                                                L"导入对象",   L"链接对象", L"施工",     L"last"};
    EXPECT_EQ(expected, other.GetAllObjectStyleSettingGroups(false));

    // A filter built after the list was changed still starts with the 129 built-in categories and
    // their usual groups.
    const QxGraphicsStyleFilter later;
    EXPECT_EQ(129u, later.GetCategories().size());
    EXPECT_EQ(L"基础", later.GetObjectStyleSettingGroupForCategory(V::BICU_STRUCTURE_FOUNDATION, false));
}

TEST_F(GroupListTest, CategoryEditsStayWithTheirObject)
{
    // In contrast to the group list, categories and their groups belong to one object: the added
    // entry makes 130 in the edited filter and leaves 129 here.
    const QxGraphicsStyleFilter other;
    EXPECT_TRUE(filter.AddCategory(L"mine", V::BICU_WINDOW));
    EXPECT_EQ(130u, filter.GetCategories().size());
    EXPECT_EQ(129u, other.GetCategories().size());
    EXPECT_EQ(L"", other.GetObjectStyleSettingGroupForCategory(V::BICU_WINDOW, false));
}

TEST_F(GroupListTest, AddCategoryTwiceThenDelRemovesOnlyFirstEntry)
{
    EXPECT_TRUE(filter.AddCategory(L"other", Q::BICU_SHEAR_WALL));
    // This reference is kept across the deletion below on purpose. It shows the filter's live
    // list, so its size drops from 130 to 129 without asking again.
    const auto& categories = filter.GetCategories();
    EXPECT_EQ(2, std::count(categories.begin(), categories.end(), Q::BICU_SHEAR_WALL));
    // The list accepts a second entry for the same category, but the map has one group per
    // category, so the later name replaces 主体结构.
    EXPECT_EQ(L"other", filter.GetObjectStyleSettingGroupForCategory(Q::BICU_SHEAR_WALL, false));

    // Deletion takes one list entry but drops the category's group altogether. The second entry
    // therefore stays at the back of the list as a category without a group.
    EXPECT_TRUE(filter.DelCategoryUid(Q::BICU_SHEAR_WALL));
    EXPECT_EQ(129u, categories.size());
    EXPECT_EQ(Q::BICU_SHEAR_WALL, categories.back());
    EXPECT_EQ(Q::BICU_MASONRY_WALL, categories[7]); // the first entry went, the one behind moved up
    EXPECT_EQ(L"", filter.GetObjectStyleSettingGroupForCategory(Q::BICU_SHEAR_WALL, false));
}

TEST_F(GroupListTest, DelCategoryUidOfUnheldCategoryChangesNothing)
{
    // A copy, not a reference: a reference would follow the live list and the comparison below
    // would compare it with itself.
    const auto before = filter.GetCategories();
    EXPECT_TRUE(filter.DelCategoryUid(V::BICU_WINDOW));
    EXPECT_EQ(before, filter.GetCategories());
    EXPECT_EQ(129u, filter.GetCategoryToGroupNameMap().size());
}

TEST_F(GroupListTest, AddCategoryUidJoinsTheGroupOfAGroupedCategory)
{
    // The second argument is the category whose group is to be joined. BICU_SKETCH has none, so
    // the call fails and leaves both the list and the group lookup as they were.
    EXPECT_FALSE(filter.AddCategoryUid(V::BICU_WINDOW, V::BICU_SKETCH));
    EXPECT_EQ(129u, filter.GetCategories().size());
    EXPECT_EQ(L"", filter.GetObjectStyleSettingGroupForCategory(V::BICU_WINDOW, false));

    EXPECT_TRUE(filter.AddCategoryUid(V::BICU_WINDOW, V::BICU_NEW_WINDOW));
    EXPECT_EQ(V::BICU_WINDOW, filter.GetCategories().back());
    EXPECT_EQ(L"主体结构", filter.GetObjectStyleSettingGroupForCategory(V::BICU_WINDOW, false));
}

TEST_F(GroupListTest, InsertCategoryAfterPlacesBehindReferenceOrAtEnd)
{
    // The reference category is the last argument. BICU_NEW_GRID sits at index 0, so the new entry
    // lands at index 1; BICU_SKETCH isn't in the list, so BICU_DOOR goes to the end and the call
    // still succeeds.
    EXPECT_TRUE(filter.InsertCategoryAfter(L"g", V::BICU_WINDOW, V::BICU_NEW_GRID));
    EXPECT_EQ(V::BICU_WINDOW, filter.GetCategories()[1]);
    EXPECT_EQ(L"g", filter.GetObjectStyleSettingGroupForCategory(V::BICU_WINDOW, false));
    EXPECT_TRUE(filter.InsertCategoryAfter(L"h", V::BICU_DOOR, V::BICU_SKETCH));
    EXPECT_EQ(V::BICU_DOOR, filter.GetCategories().back());
}

TEST_F(GroupListTest, ObjectStyleCategoriesDependOnTheDocument)
{
    EXPECT_EQ(filter.GetCategories(), filter.GetCategoriesForObjectStyleSetting(document.get()));
    EXPECT_TRUE(qxtest::WarningLines().empty());

    // A family document yields an empty result without a warning. The null document is empty too
    // but logs one line, and since the whole log is compared at the end, a warning from the family
    // call would fail the test.
    auto family = vela::Document::CreateFamily();
    EXPECT_TRUE(filter.GetCategoriesForObjectStyleSetting(family.get()).empty());

    EXPECT_TRUE(filter.GetCategoriesForObjectStyleSetting(nullptr).empty());
    EXPECT_EQ(std::vector<std::string>{"QxGraphicsStyleFilter::GetCategoriesForObjectStyleSetting: pDoc为空"},
              qxtest::WarningLines());
}

TEST_F(GroupListTest, CategoryInitialisationEntriesAnswerTrue)
{
    EXPECT_TRUE(filter.InitializeBuiltInCategoriesForProject(document->GetCategoryLibrary()));
    // A null library is accepted here and still answers true.
    EXPECT_TRUE(filter.InitializeBuiltInCategoriesForFamily(nullptr));
    EXPECT_TRUE(filter.ShowImportedCategoryGroupForObjectStyleSetting());
}
} // namespace
