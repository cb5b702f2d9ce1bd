// Re-creating the categories of imported components: the 13 rows, on libraries with and without them.
#include "Support/MarkedTranslations.h"
#include "Support/PlatformTest.h"
#include "Support/RunUpgrader.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/GraphicsStyleData.h"
#include "VelaModel/GraphicsStyleManager.h"

#include <algorithm>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

// The first row has to stay first: `ExpectTheTable` recognises the parent category by the address
// of `expected[0]` and expects the other twelve below it.
const struct
{
    const vela::UniIdentity& identity;
    const wchar_t* name;
    const wchar_t* description;
} expected[] = {
    {Q::QX_KPA_INSTANCE, L"IFC导入构件", L"KPA导入构件类别"},
    {Q::QX_WATERSUPPLYANDDRAINAGE_INSTANCE, L"KPA给排水构件", L"给排水构件类别"},
    {Q::QX_HEATING_INSTANCE, L"KPA采暖燃气构件", L"采暖燃气构件类别"},
    {Q::QX_ELECTRICAL_INSTANCE, L"KPA电气构件", L"电气构件类别"},
    {Q::QX_FIREFIGHTING_INSTANCE, L"KPA消防构件", L"消防构件类别"},
    {Q::QX_HVAC_INSTANCE, L"KPA通风空调构件", L"通风空调构件类别"},
    {Q::QX_WEAKELECTRICITY_INSTANCE, L"KPA智能弱电构件", L"智能弱电构件类别"},
    {Q::QX_INDUSTRIALPIPING_INSTANCE, L"KPA工业管道构件", L"工业管道构件类别"},
    {Q::QX_IFC_OTHER_INSTANCE, L"IFC其他构件", L"其他构件类别"},
    {Q::QX_IFC_WALL_INSTANCE, L"墙", L"IFC导入墙类别"},
    {Q::QX_IFC_BEAM_INSTANCE, L"梁", L"IFC导入梁类别"},
    {Q::QX_IFC_SLAB_INSTANCE, L"板", L"IFC导入板类别"},
    {Q::QX_IFC_COLUMN_INSTANCE, L"柱", L"IFC导入柱类别"},
};

void RunCategoryUpgrade(vela::IDocument* document)
{
    qxtest::RunUpgrader(L"UpdateKPACategory20201021", document);
}

/// Checks the 13 categories, each held once, and answers how many categories the library holds.
std::size_t ExpectTheTable(vela::Document& document)
{
    const vela::CategoryLibrary* library = document.GetCategoryLibrary();
    const auto all = library->GetAllCategories();
    // Counts the rows whose parent is QX_KPA_INSTANCE. With 13 rows and the first being the parent
    // itself, 12 must be found.
    std::size_t children = 0;
    for (const auto& row : expected)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(row.name));
        // A lookup by uid returns one category and could not show a duplicate, so the matches are
        // counted over the full list. Null entries in that list are passed over.
        EXPECT_EQ(1, std::count_if(all.begin(), all.end(),
                                   [&](const vela::ICategory* c) { return c && c->GetUid() == row.identity; }));
        const vela::ICategory* category = library->GetCategory(row.identity);
        if (!category)
        {
            // Records the failure and goes on, so the remaining rows are still checked and the
            // null category is not used.
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_EQ(row.name, category->GetName());
        EXPECT_EQ(row.description, category->GetDescription());
        EXPECT_EQ(&row != &expected[0], category->HasParent());
        if (category->HasParent() && category->GetParentUid() == Q::QX_KPA_INSTANCE)
            ++children;
    }
    EXPECT_EQ(12u, children);
    // The total includes categories outside the table. Callers compare it with 13 for a bare
    // library or with the count from before the upgrade.
    return all.size();
}

class KPACategoryUpgraderTest : public qxtest::ProjectDocumentTest
{
};

// The total of 13 shows that a bare library gains the table's categories and nothing else. Both
// document kinds are run, since the routine is expected to treat them alike.
TEST_F(KPACategoryUpgraderTest, ALibraryWithoutTheCategoriesGetsAllThirteen)
{
    for (auto kind : {vela::DocumentKind::Project, vela::DocumentKind::Family})
    {
        SCOPED_TRACE(kind == vela::DocumentKind::Project ? "project" : "family");
        vela::Document bare(kind);
        RunCategoryUpgrade(&bare);
        EXPECT_EQ(13u, ExpectTheTable(bare));
    }
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// The categories exist already here, so the upgrade must renew their texts without adding entries
// or cutting links. The element, its graphics style and the tree parent all refer to the HVAC
// category by uid and are checked after two runs.
TEST_F(KPACategoryUpgraderTest, ALibraryThatHasThemEndsWithTheSameThirteenAndKeepsWhatReferToThem)
{
    vela::CategoryLibrary& library = *document->GetCategoryLibrary();
    // The KPA uid is put under the root first, because the next line uses it as the parent of the
    // HVAC uid.
    library.GetConcreteUidTree()->AddChild(library.GetUidTree()->GetRootUid(), Q::QX_KPA_INSTANCE);
    library.GetConcreteUidTree()->AddChild(Q::QX_KPA_INSTANCE, Q::QX_HVAC_INSTANCE);
    const auto duct = document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_HVAC_INSTANCE, L"风管"));
    auto* styles = document->FindPart<vela::GraphicsStyleManager>();
    const auto style = styles->CreateGraphicsStyleForCategory(Q::QX_HVAC_INSTANCE, vela::GraphicsStyleData());
    // An unchanged count after the first and the second run shows that existing categories are
    // replaced and not added again.
    const std::size_t before = library.GetAllCategories().size();

    RunCategoryUpgrade(document.get());
    EXPECT_EQ(before, ExpectTheTable(*document));
    RunCategoryUpgrade(document.get());
    EXPECT_EQ(before, ExpectTheTable(*document));

    EXPECT_NE(nullptr, document->GetElement(duct));
    EXPECT_EQ(style, styles->GetGraphicsStyleIdByCategoryUid(Q::QX_HVAC_INSTANCE));
    EXPECT_EQ(Q::QX_KPA_INSTANCE, library.GetConcreteUidTree()->GetParent(Q::QX_HVAC_INSTANCE));
}

// Every name and description in the table gets a marked translation. If the routine passed a text
// through the translator, the marked form would reach the library and differ from the table.
TEST_F(KPACategoryUpgraderTest, TextsGoToTheLibraryAsWrittenWhateverTheTranslation)
{
    std::vector<const wchar_t*> texts;
    for (const auto& row : expected)
        texts.insert(texts.end(), {row.name, row.description});
    qxtest::InstallMarkedTranslations(texts);

    RunCategoryUpgrade(document.get());

    ExpectTheTable(*document);
}

// The two missing objects are met in turn, and each ends the routine with its own warning.
TEST_F(KPACategoryUpgraderTest, NoDocumentOrNoLibraryEndsTheRoutine)
{
    RunCategoryUpgrade(nullptr);
    document->failures.noCategoryLibrary = true;
    RunCategoryUpgrade(document.get());
    EXPECT_EQ((std::vector<std::string>{"UpdatQxKPACategory: pIDoc为空", "UpdatQxKPACategory: pCateLib为空"}),
              qxtest::WarningLines());
    // The switch hides the library from callers, so it has to be cleared before the library can be
    // inspected. The category still has its earlier name and not IFC导入构件, so nothing was changed.
    document->failures.noCategoryLibrary = false;
    EXPECT_EQ(L"QX_KPA_INSTANCE", document->GetCategoryLibrary()->GetCategory(Q::QX_KPA_INSTANCE)->GetName());
}
} // namespace
