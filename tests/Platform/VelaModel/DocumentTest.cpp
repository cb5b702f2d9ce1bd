// The platform's document: built-in categories, elements, failure switches and the stored state.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "QxModelBase/CategoryIdentityNames.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

// Exercises a project document from outside: a freshly made one, its list of elements, its failure
// switches, and its two stored forms, JSON and a file on disk. The tests use the `document` that
// the base fixture supplies. For stored state they fill a second document and compare its JSON
// with the original's. Equal JSON alone would not show a value that is left out on both sides, so
// the test of stored state also reads single values back through accessors.
class DocumentTest : public qxtest::ProjectDocumentTest
{
};

TEST_F(DocumentTest, NewDocumentHoldsEveryCategoryConstantAndAnEmptyTree)
{
    vela::CategoryLibrary* library = document->GetCategoryLibrary();
    ASSERT_NE(nullptr, library);
    EXPECT_EQ(qx::CategoryIdentityNames::All().size(), library->GetAllCategories().size());
    // The check above would still hold if the library and the name table lost the same constant.
    // The fixed count catches that, and has to change together with the constants.
    EXPECT_EQ(205u, qx::CategoryIdentityNames::All().size());
    const vela::ICategory* shearWall = library->GetCategory(Q::BICU_SHEAR_WALL);
    ASSERT_NE(nullptr, shearWall);
    EXPECT_TRUE(shearWall->HasParent());
    EXPECT_EQ(V::BICU_STRUCTURE_WALL, shearWall->GetParentUid());
    EXPECT_FALSE(library->GetCategory(V::BICU_STRUCTURE_WALL)->HasParent());
    // The root counts as a node, so a tree to which nothing was added answers 1, not 0.
    EXPECT_EQ(1u, library->GetConcreteUidTree()->GetNodeCount());
    EXPECT_EQ(L"BICU_SlOPE_SYMBOL", qx::CategoryIdentityNames::NameOf(V::BICU_SlOPE_SYMBOL));
}

TEST_F(DocumentTest, ElementsAreFoundByIdAndCategory)
{
    const auto wall = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_STRUCTURE_WALL, L"wall"));
    const auto slot = document->AddEmptyElementSlot();
    EXPECT_TRUE(wall.IsValid());
    EXPECT_EQ(wall, document->GetElement(wall)->GetElementId());
    // An empty slot and an id that was never given out both answer null, so a caller cannot tell
    // them apart by this call.
    EXPECT_EQ(nullptr, document->GetElement(slot));
    EXPECT_EQ(nullptr, document->GetElement(vela::ElementId(999)));
    // The slot takes a place in the list: one element and one slot make two entries, the second
    // null. Code that walks the list has to check for null.
    EXPECT_EQ(2u, document->GetAllElements().size());
    EXPECT_EQ(nullptr, document->GetAllElements()[1]);
    EXPECT_EQ(1u, document->GetElementsByCategoryUid(V::BICU_STRUCTURE_WALL).size());
    EXPECT_TRUE(document->GetElementsByCategoryUid(V::BICU_DOOR).empty());
}

TEST_F(DocumentTest, SwitchesMakeAccessorsAnswerNull)
{
    EXPECT_NE(nullptr, vela::ICategoryLibrary::Get(document.get()));
    EXPECT_NE(nullptr, document->GetRegenerator());
    // Both accessors have just answered non-null, so the nulls below come from the switches and
    // not from a document without these parts.
    document->failures.noCategoryLibrary = true;
    document->failures.noRegenerator = true;
    EXPECT_EQ(nullptr, vela::ICategoryLibrary::Get(document.get()));
    EXPECT_EQ(nullptr, document->GetRegenerator());
    EXPECT_EQ(nullptr, vela::ICategoryLibrary::Get(static_cast<vela::IDocument*>(nullptr)));
}

TEST_F(DocumentTest, StoredStateComesBackWhole)
{
    auto* tree = document->GetCategoryLibrary()->GetConcreteUidTree();
    tree->AddChild(tree->GetRootUid(), V::BICU_STAIR);
    tree->AddChild(V::BICU_STAIR, V::BICU_NEW_STAIR);
    document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_DOOR, L"门"));
    const nlohmann::json stored = document->ToJson();

    // Starts as the other kind of document, so that IsProjectDocument can hold below only if
    // FromJson restores the kind as well.
    vela::Document restored(vela::DocumentKind::Family);
    restored.FromJson(stored);
    EXPECT_TRUE(restored.IsProjectDocument());
    EXPECT_EQ(stored, restored.ToJson());
    EXPECT_EQ(V::BICU_STAIR, restored.GetCategoryLibrary()->GetConcreteUidTree()->GetParent(V::BICU_NEW_STAIR));
    ASSERT_EQ(1u, restored.GetElementsByCategoryUid(V::BICU_DOOR).size());
    EXPECT_EQ(L"门", restored.GetElementsByCategoryUid(V::BICU_DOOR)[0]->GetBasicInformation()->GetName());
}

TEST_F(DocumentTest, DocumentFileRoundTripsAndRefusesOtherFiles)
{
    const qxtest::TemporaryFolder folder;
    const std::wstring path = folder.Path("doc-test.qxp");
    ASSERT_TRUE(vela::DocumentFile::Save(*document, path));
    auto loaded = vela::DocumentFile::Load(path);
    EXPECT_EQ(document->ToJson(), loaded->ToJson());
    EXPECT_FALSE(loaded->IsModified());
    EXPECT_EQ(path + L".data", vela::DocumentFile::GetCustomDataFolder(path));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it. This text is valid JSON with a foreign format name; the next one
    // cannot be parsed at all.
    std::ofstream(vela::StringUtil::ToUtf8(path)) << "{\"format\": \"other\"}";
    EXPECT_THROW(vela::DocumentFile::Load(path), std::exception);
    std::ofstream(vela::StringUtil::ToUtf8(path)) << "{ damaged";
    EXPECT_THROW(vela::DocumentFile::Load(path), std::exception);
}
} // namespace
