// Categories made with both texts, stored with the document, and deleted without touching what refers to them.
#include "Support/PlatformTest.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModel/GraphicsMaterialManager.h"
#include "VelaModel/GraphicsStyleData.h"
#include "VelaModel/GraphicsStyleManager.h"

#include <nlohmann/json.hpp>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

// Works on the category library of the fixture's document. One test creates categories with and
// without a parent and compares them before and after a JSON round trip. The other deletes a
// category that a tree node, an element, a style, a material and a child category refer to by uid,
// and checks that all of these remain. Inserting it again then shows that its uid is free once
// more.
class CategoryTest : public qxtest::ProjectDocumentTest
{
protected:
    // Initialised before SetUp runs, so the base fixture must have made the document in its
    // constructor. The library belongs to that document.
    vela::CategoryLibrary& library = *document->GetCategoryLibrary();
};

TEST_F(CategoryTest, BothFormsOfCreateKeepBothTextsAndTheyAreStored)
{
    // A uid already in the library is refused on insert, so both are removed first. The result is
    // ignored because it does not matter whether they were there.
    library.DeleteCategory(Q::QX_KPA_INSTANCE);
    library.DeleteCategory(Q::QX_HVAC_INSTANCE);
    ASSERT_TRUE(
        library.InsertCategory(vela::ICategory::Create(Q::QX_KPA_INSTANCE, L"IFC导入构件", L"KPA导入构件类别")));
    // The longer form takes the parent's uid second; the texts for name and description follow in
    // the same order as in the short form.
    ASSERT_TRUE(library.InsertCategory(
        vela::ICategory::Create(Q::QX_HVAC_INSTANCE, Q::QX_KPA_INSTANCE, L"KPA通风空调构件", L"通风空调构件类别")));

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(document->ToJson());
    // The same checks run on the original and on the restored library, so a text lost in storing
    // is told apart from one lost in creating.
    for (vela::CategoryLibrary* checked : {&library, restored.GetCategoryLibrary()})
    {
        const vela::ICategory* parent = checked->GetCategory(Q::QX_KPA_INSTANCE);
        const vela::ICategory* child = checked->GetCategory(Q::QX_HVAC_INSTANCE);
        ASSERT_NE(nullptr, parent);
        ASSERT_NE(nullptr, child);
        EXPECT_EQ(L"IFC导入构件", parent->GetName());
        EXPECT_EQ(L"KPA导入构件类别", parent->GetDescription());
        EXPECT_FALSE(parent->HasParent());
        EXPECT_EQ(L"KPA通风空调构件", child->GetName());
        EXPECT_EQ(L"通风空调构件类别", child->GetDescription());
        EXPECT_TRUE(child->HasParent());
        EXPECT_EQ(Q::QX_KPA_INSTANCE, child->GetParentUid());
    }

    nlohmann::json withoutDescription = document->ToJson();
    // A missing description is an error on reading and is not replaced by empty text.
    withoutDescription["categoryLibrary"]["categories"][0].erase("description");
    EXPECT_THROW(restored.FromJson(withoutDescription), std::exception);
}

TEST_F(CategoryTest, DeleteRemovesOnlyTheCategory)
{
    auto* tree = library.GetConcreteUidTree();
    // The uid tree is filled separately from the library, and the parent has to be there before
    // the child is hung under it.
    tree->AddChild(tree->GetRootUid(), Q::QX_KPA_INSTANCE);
    tree->AddChild(Q::QX_KPA_INSTANCE, Q::QX_HVAC_INSTANCE);
    const auto element = document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_KPA_INSTANCE, L"风机"));
    auto* styles = document->FindPart<vela::GraphicsStyleManager>();
    auto* materials = document->FindPart<vela::GraphicsMaterialManager>();
    const auto style = styles->CreateGraphicsStyleForCategory(Q::QX_KPA_INSTANCE, vela::GraphicsStyleData());
    const auto material = materials->CreateGraphicsMaterialForCategory(Q::QX_KPA_INSTANCE);
    // Taken after the setup and before the delete, as the base for the two counts below.
    const std::size_t categories = library.GetAllCategories().size();

    EXPECT_TRUE(library.DeleteCategory(Q::QX_KPA_INSTANCE));
    EXPECT_FALSE(library.DeleteCategory(Q::QX_KPA_INSTANCE));
    EXPECT_EQ(nullptr, library.GetCategory(Q::QX_KPA_INSTANCE));
    EXPECT_EQ(categories - 1, library.GetAllCategories().size());
    // Looks each remaining category up by its uid again. Removing one from the middle must not
    // leave the lookup pointing at a neighbour.
    for (const vela::ICategory* kept : library.GetAllCategories())
        EXPECT_EQ(kept, library.GetCategory(kept->GetUid()));
    ASSERT_NE(nullptr, library.GetCategory(Q::QX_HVAC_INSTANCE));
    // The child keeps its parent's uid although no category has it now, so code that follows a
    // parent uid must expect to find null.
    EXPECT_EQ(Q::QX_KPA_INSTANCE, library.GetCategory(Q::QX_HVAC_INSTANCE)->GetParentUid());
    EXPECT_TRUE(tree->ContainsUid(Q::QX_KPA_INSTANCE));
    EXPECT_EQ(Q::QX_KPA_INSTANCE, tree->GetParent(Q::QX_HVAC_INSTANCE));
    EXPECT_NE(nullptr, document->GetElement(element));
    // Style and material are still found by the uid of the deleted category, with the ids they had
    // before.
    EXPECT_EQ(style, styles->GetGraphicsStyleIdByCategoryUid(Q::QX_KPA_INSTANCE));
    EXPECT_EQ(material, materials->GetGraphicsMaterialIdByCategoryUid(Q::QX_KPA_INSTANCE));

    EXPECT_TRUE(
        library.InsertCategory(vela::ICategory::Create(Q::QX_KPA_INSTANCE, L"IFC导入构件", L"KPA导入构件类别")));
    // The second insert with the same uid is refused and does not overwrite: the name stays that
    // of the first.
    EXPECT_FALSE(library.InsertCategory(vela::ICategory::Create(Q::QX_KPA_INSTANCE, L"重复", L"")));
    EXPECT_EQ(L"IFC导入构件", library.GetCategory(Q::QX_KPA_INSTANCE)->GetName());
    // One deleted and one inserted brings the count back; the refused insert added nothing.
    EXPECT_EQ(categories, library.GetAllCategories().size());
}
} // namespace
