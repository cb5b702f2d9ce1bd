// Unrepeatable names within a category, the document's name index behind them, and elements by category.
#include "Support/PlatformTest.h"

#include "QxModelBase/AutoNameManager.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxModelBase/TarnDocUtils.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/ElementWith.h"

#include <nlohmann/json.hpp>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

// Each test starts with a topography category named 地形, which is the base name used when an empty
// name is asked for. Elements are added with raw names through Add, and SetUnrepeatableName then
// replaces them, so a test decides exactly which names are taken beforehand.
class AutoNameManagerTest : public qxtest::ProjectDocumentTest
{
protected:
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        // The old entry is removed first so that the library's name for this category is 地形,
        // whatever it held before.
        library.DeleteCategory(Q::QX_TOPOGRAPHY);
        library.InsertCategory(vela::ICategory::Create(Q::QX_TOPOGRAPHY, L"地形", L""));
    }

    vela::Element* Add(const std::wstring& name, const vela::UniIdentity& category = Q::QX_TOPOGRAPHY)
    {
        return vela::AddElementTo(document.get(), vela::MakeOwner<vela::Element>(category, name));
    }

    // Reads through the basic information unchecked, so it must not be called once that has been
    // dropped.
    static std::wstring NameOf(const vela::IElement* element) { return element->GetBasicInformation()->GetName(); }

    // Bound while the fixture is constructed, before SetUp runs, so the base class must already
    // have created the document by then.
    vela::CategoryLibrary& library = *document->GetCategoryLibrary();
};

TEST_F(AutoNameManagerTest, NamesAreUniqueWithinTheCategoryWithTheLowestFreeNumber)
{
    vela::Element* first = Add(L"地形1");
    vela::Element* third = Add(L"地形3");
    vela::Element* hill = Add(L"山");
    vela::Element* other = Add(L"", Q::QX_SITE_REGION);
    // The same name in another category. It must not stop hill from keeping 山 further down, since
    // names clash only within one category.
    Add(L"山", Q::QX_SITE_REGION);

    // The Add calls in the table all run while it is being built, so x, y, z and w exist before
    // the first step.
    const struct
    {
        vela::Element* element;
        const wchar_t* asked;
        const wchar_t* given;
    } steps[] = {
        {other, L"", L"QX_SITE_REGION1"}, // its own category's name, as the library has it
        {Add(L"x"), L"", L"地形2"},
        {Add(L"y"), L"", L"地形4"},
        {first, L"", L"地形1"}, // its own name does not count as taken
        {third, L"山", L"山1"}, // taken by another element of the category
        {hill, L"山", L"山"},
        {Add(L"z"), L"", L"地形3"}, // freed by the rename above
        {Add(L"w"), L"河", L"河"},
    };
    // The steps depend on their order. With 地形1 and 地形3 taken, x gets 2 and y then gets 4; once
    // third has become 山1, number 3 is free again and goes to z.
    for (const auto& step : steps)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(step.given));
        EXPECT_TRUE(qx::AutoNameManager::SetUnrepeatableName(step.element, step.asked));
        EXPECT_EQ(step.given, NameOf(step.element));
    }
}

TEST_F(AutoNameManagerTest, TheIndexFollowsRenamesDeletionsAndLoads)
{
    vela::Element* a = Add(L"");
    ASSERT_TRUE(qx::AutoNameManager::SetUnrepeatableName(a, L""));
    vela::Element* b = Add(L"");
    ASSERT_TRUE(qx::AutoNameManager::SetUnrepeatableName(b, L""));
    EXPECT_EQ(L"地形2", NameOf(b));

    // This rename bypasses the manager, yet it must free 地形1 for c.
    a->GetBasicInformation()->SetName(L"旧");
    vela::Element* c = Add(L"");
    qx::AutoNameManager::SetUnrepeatableName(c, L"");
    EXPECT_EQ(L"地形1", NameOf(c));

    // The deletion frees 地形2 and the change of category frees 地形1, so d gets the lower of the two.
    document->DeleteElement(b->GetElementId());
    c->GetBasicInformation()->SetCategoryUid(Q::QX_SITE_REGION);
    vela::Element* d = Add(L"");
    qx::AutoNameManager::SetUnrepeatableName(d, L"");
    EXPECT_EQ(L"地形1", NameOf(d));

    // After the load, d's stored 地形1 must still count as taken.
    document->FromJson(document->ToJson());
    vela::Element* e = Add(L"地形1");
    qx::AutoNameManager::SetUnrepeatableName(e, L"地形1");
    // The number is appended to the name asked for, not counted up from it: 地形1 with 1 added gives
    // 地形11.
    EXPECT_EQ(L"地形11", NameOf(e));
}

TEST_F(AutoNameManagerTest, RefusedWhereThereIsNoElementOrBaseName)
{
    EXPECT_FALSE(qx::AutoNameManager::SetUnrepeatableName(nullptr, L""));
    // It has a category and a name but belongs to no document.
    vela::Element unattached(Q::QX_TOPOGRAPHY, L"孤");
    EXPECT_FALSE(qx::AutoNameManager::SetUnrepeatableName(&unattached, L""));
    // Without the category there is no base name for an empty request, so the element keeps the
    // name it has.
    library.DeleteCategory(Q::QX_TOPOGRAPHY);
    vela::Element* element = Add(L"留");
    EXPECT_FALSE(qx::AutoNameManager::SetUnrepeatableName(element, L""));
    EXPECT_EQ(L"留", NameOf(element));
    // Dropped last, because NameOf above still needs it. Even a name given outright is refused
    // now.
    element->DropBasicInformation();
    EXPECT_FALSE(qx::AutoNameManager::SetUnrepeatableName(element, L"名"));
}

TEST_F(AutoNameManagerTest, ElementsByCategoryHoldNoNullEntries)
{
    vela::Element* first = Add(L"甲");
    // Leaves a null slot between the two topography elements, which the result must skip while
    // keeping their order.
    document->AddEmptyElementSlot();
    Add(L"乙", Q::QX_SITE_REGION);
    vela::Element* second = Add(L"丙");
    EXPECT_EQ((std::vector<vela::IElement*>{first, second}),
              qx::TarnDocUtils::GetElementsByCategory(document.get(), Q::QX_TOPOGRAPHY));
    EXPECT_TRUE(qx::TarnDocUtils::GetElementsByCategory(nullptr, Q::QX_TOPOGRAPHY).empty());
}
} // namespace
