// Giving every topography a name that no other topography has.
#include "Support/PlatformTest.h"
#include "Support/RunUpgrader.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

#include <set>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

// The null-pointer case goes through here too, which is why the parameter is a pointer and not a
// reference.
void RunTopographyUpgrade(vela::IDocument* document)
{
    qxtest::RunUpgrader(L"updateTopography20201112", document);
}

// Names come in the order the category lookup yields them; the expected lists below count on that
// being the order of insertion.
std::vector<std::wstring> TopographyNames(vela::Document& document)
{
    std::vector<std::wstring> names;
    for (vela::IElement* element : document.GetElementsByCategoryUid(Q::QX_TOPOGRAPHY))
        names.push_back(element->GetBasicInformation()->GetName());
    return names;
}

class TopographyUpgraderTest : public qxtest::PlatformTest
{
protected:
    static void NameTheCategory(vela::Document& document)
    {
        // The category's own name is the stem of the generated names, so it is set to 地形 here;
        // without that the expected 地形1, 地形2 and so on would not hold.
        document.GetCategoryLibrary()->DeleteCategory(Q::QX_TOPOGRAPHY);
        document.GetCategoryLibrary()->InsertCategory(vela::ICategory::Create(Q::QX_TOPOGRAPHY, L"地形", L"地形类别"));
    }
};

TEST_F(TopographyUpgraderTest, EveryTopographyIsNamedAgainUniquely)
{
    for (auto kind : {vela::DocumentKind::Project, vela::DocumentKind::Family})
    {
        auto document =
            kind == vela::DocumentKind::Project ? vela::Document::CreateProject() : vela::Document::CreateFamily();
        SCOPED_TRACE(document->IsFamilyDocument() ? "family" : "project");
        NameTheCategory(*document);
        for (const wchar_t* name : {L"山", L"山", L"", L"地形2", L""})
            document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_TOPOGRAPHY, name));
        // Same name as two of the topographies but another category: it must still be 山 at the
        // end.
        const auto region = document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_SITE_REGION, L"山"));
        // "地形2" is held by the fourth, so the second gets 3; the fourth keeps its own name.
        const std::vector<std::wstring> expected{L"地形1", L"地形3", L"地形4", L"地形2", L"地形5"};
        RunTopographyUpgrade(document.get());
        EXPECT_EQ(expected, TopographyNames(*document));
        // By now the names are all of the generated form, and a second run has to keep them as
        // they are.
        RunTopographyUpgrade(document.get());
        EXPECT_EQ(expected, TopographyNames(*document));
        EXPECT_EQ(L"山", document->GetElement(region)->GetBasicInformation()->GetName());
    }
}

TEST_F(TopographyUpgraderTest, ManyTopographiesGetDistinctNames)
{
    auto document = vela::Document::CreateProject();
    NameTheCategory(*document);
    // Indices 0, 3, up to 1998 share 地形7, which makes 667 holders of one name; the other 1333 are
    // empty.
    for (int i = 0; i < 2000; ++i)
        document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_TOPOGRAPHY, i % 3 ? L"" : L"地形7"));
    RunTopographyUpgrade(document.get());
    const auto names = TopographyNames(*document);
    EXPECT_EQ(names.size(), std::set<std::wstring>(names.begin(), names.end()).size());
    // With 2000 elements and no number skipped, 1 to 2000 are used up and the last element gets
    // the highest.
    EXPECT_EQ(L"地形2000", names.back());
}

TEST_F(TopographyUpgraderTest, ADocumentWithoutTopographiesIsUnchangedAndNoDocumentWarns)
{
    auto document = vela::Document::CreateProject();
    document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_SITE_REGION, L""));
    const auto before = document->ToJson();
    RunTopographyUpgrade(document.get());
    EXPECT_EQ(before, document->ToJson());
    // Checked before the null run, so that the one line expected below can only come from that
    // run.
    EXPECT_TRUE(qxtest::WarningLines().empty());
    RunTopographyUpgrade(nullptr);
    EXPECT_EQ(std::vector<std::string>{"updateTopography: pDoc为空"}, qxtest::WarningLines());
}
} // namespace
