// The document display filter: its two lists and which elements it hides.
#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModel/PlainElementVisibilityFilter.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/Element.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

TEST(QxDocumentDisplayVisibilityFilterTest, StartsEnabledAndEmptyUnderTheDisplayFilterName)
{
    qx::QxDocumentDisplayVisibilityFilter filter;
    EXPECT_EQ(L"QxDocumentVisibilityFilterDisplayFilter", filter.GetName());
    EXPECT_TRUE(filter.IsFilterEnabled());
    EXPECT_TRUE(filter.GetCategories().empty());
    EXPECT_TRUE(filter.GetFiles().empty());
    // Seen through the platform's own interface, the filter must still cast to the document filter
    // interface, and to the same address as the object itself.
    vela::IElementVisibilityFilter* asPlatformFilter = &filter;
    EXPECT_EQ(&filter, vela::quick_cast<qx::IQxDocumentElementVisibilityFilter>(asPlatformFilter));
    // This one carries the same name but is of another class, so the null result below shows that
    // the cast goes by type and not by name.
    vela::PlainElementVisibilityFilter plain(L"QxDocumentVisibilityFilterDisplayFilter");
    asPlatformFilter = &plain;
    EXPECT_EQ(nullptr, vela::quick_cast<qx::IQxDocumentElementVisibilityFilter>(asPlatformFilter));
}

TEST(QxDocumentDisplayVisibilityFilterTest, ListsRefuseHeldEntriesAndIgnoreAbsentOnes)
{
    qx::QxDocumentDisplayVisibilityFilter filter;
    EXPECT_TRUE(filter.AddCategory(V::BICU_DOOR));
    EXPECT_TRUE(filter.AddCategory(Q::BICU_SHEAR_WALL));
    // A second add answers false and changes nothing: the list read below still holds the door
    // once, in the order in which the entries were added.
    EXPECT_FALSE(filter.AddCategory(V::BICU_DOOR));
    EXPECT_FALSE(filter.RemoveCategory(V::BICU_STAIR));
    EXPECT_EQ((std::vector<vela::UniIdentity>{V::BICU_DOOR, Q::BICU_SHEAR_WALL}), filter.GetCategories());
    // Removing one entry must leave the other in place, which the two lookups below check
    // separately.
    EXPECT_TRUE(filter.RemoveCategory(V::BICU_DOOR));
    EXPECT_FALSE(filter.IsCategoryExist(V::BICU_DOOR));
    EXPECT_TRUE(filter.IsCategoryExist(Q::BICU_SHEAR_WALL));

    EXPECT_TRUE(filter.AddFileToFilter(L"a.qxp"));
    // The two names differ only in case and both are accepted, so file names are compared exactly.
    // Only the repeated a.qxp is refused.
    EXPECT_TRUE(filter.AddFileToFilter(L"A.qxp"));
    EXPECT_FALSE(filter.AddFileToFilter(L"a.qxp"));
    EXPECT_FALSE(filter.RemoveFileFromFilter(L"b.qxp"));
    EXPECT_EQ((std::vector<std::wstring>{L"a.qxp", L"A.qxp"}), filter.GetFiles());
    EXPECT_TRUE(filter.RemoveFileFromFilter(L"a.qxp"));
    // Had removal ignored case, A.qxp would be gone as well.
    EXPECT_FALSE(filter.IsFileExistInFilter(L"a.qxp"));
    EXPECT_TRUE(filter.IsFileExistInFilter(L"A.qxp"));
}

TEST(QxDocumentDisplayVisibilityFilterTest, LoadingAListThatHoldsAnEntryTwiceThrowsAndKeepsTheLists)
{
    qx::QxDocumentDisplayVisibilityFilter filter;
    // Each list needs at least one entry here, because the loop below repeats entry 0 of the
    // stored array.
    filter.AddCategory(V::BICU_DOOR);
    filter.AddFileToFilter(L"a.qxp");
    nlohmann::json stored;
    filter.SaveFields(stored);

    struct Case
    {
        const char* name;
        const char* key;
    } cases[] = {{"category twice", "categories"}, {"file twice", "files"}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        nlohmann::json damaged = stored;
        // Only one array is damaged per case: with "files", a.qxp is stored twice while the
        // categories stay valid.
        damaged[test.key].push_back(damaged[test.key][0]);
        qx::QxDocumentDisplayVisibilityFilter loaded;
        // The stair is not in the stored data, so it shows whether a failed load left the lists
        // alone. In the "file twice" case a load that took over the valid categories before
        // checking the files would leave the door here instead.
        loaded.AddCategory(V::BICU_STAIR);
        EXPECT_THROW(loaded.LoadFields(damaged), std::runtime_error);
        EXPECT_EQ(std::vector<vela::UniIdentity>{V::BICU_STAIR}, loaded.GetCategories());
        EXPECT_TRUE(loaded.GetFiles().empty());
    }
}

TEST(QxDocumentDisplayVisibilityFilterTest, HidesListedCategoriesAndLinkElementsOfListedFiles)
{
    struct Case
    {
        const char* what;
        vela::UniIdentity category;
        std::wstring name;
        bool enabled;
        bool visible;
    };
    // Categories match exactly, so a listed shear wall does not hide its parent category. A file
    // name counts only for elements of the link category, which is why a door named site.qxp stays
    // visible. The last two rows repeat hidden cases with the filter switched off.
    const Case cases[] = {
        {"listed category", Q::BICU_SHEAR_WALL, L"wall", true, false},
        {"other category", V::BICU_DOOR, L"door", true, true},
        {"parent of a listed category", V::BICU_STRUCTURE_WALL, L"wall", true, true},
        {"link element of a listed file", V::BICU_LINK_DOCUMENT_ELEMENT, L"site.qxp", true, false},
        {"link element of another file", V::BICU_LINK_DOCUMENT_ELEMENT, L"other.qxp", true, true},
        {"link element, file name in other case", V::BICU_LINK_DOCUMENT_ELEMENT, L"SITE.qxp", true, true},
        {"other element named as a listed file", V::BICU_DOOR, L"site.qxp", true, true},
        {"listed category, filter disabled", Q::BICU_SHEAR_WALL, L"wall", false, true},
        {"link element of a listed file, filter disabled", V::BICU_LINK_DOCUMENT_ELEMENT, L"site.qxp", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        qx::QxDocumentDisplayVisibilityFilter filter;
        filter.AddCategory(Q::BICU_SHEAR_WALL);
        filter.AddFileToFilter(L"site.qxp");
        // Disabling comes after both lists are filled, so a visible result in those rows comes
        // from the switch and not from empty lists.
        filter.EnableFilter(c.enabled);
        const vela::Element element(c.category, c.name);
        EXPECT_EQ(c.visible, filter.IsElementVisible(nullptr, &element));
        // Editability gives the same answer as visibility in each row, so a hidden element cannot
        // be edited either.
        EXPECT_EQ(c.visible, filter.IsElementEditable(nullptr, &element));
    }
}

TEST(QxDocumentDisplayVisibilityFilterTest, NullElementIsNeitherVisibleNorEditable)
{
    // Both lists are empty, so the false answers come from the null element and not from a match.
    qx::QxDocumentDisplayVisibilityFilter filter;
    EXPECT_FALSE(filter.IsElementVisible(nullptr, nullptr));
    EXPECT_FALSE(filter.IsElementEditable(nullptr, nullptr));
    vela::Element withoutInformation(Q::BICU_SHEAR_WALL);
    // The category is listed, yet without basic information the element does not match it and
    // stays visible.
    withoutInformation.DropBasicInformation();
    filter.AddCategory(Q::BICU_SHEAR_WALL);
    EXPECT_TRUE(filter.IsElementVisible(nullptr, &withoutInformation));
}
} // namespace
