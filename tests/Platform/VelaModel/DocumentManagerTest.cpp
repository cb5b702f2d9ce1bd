// The platform's document manager: project files saved and loaded for real, the validator's call, modules.
#include "VelaModel/DocumentManager.h"

#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IDocumentOpenValidator.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace
{
using LoadError = vela::DocumentLoadError;

// Saves and loads real project files in a temporary folder through the document manager. Each load
// passes a validator that records the folder it is asked about and answers false, so the tests can
// see whether and when it was called. The path is checked first, then the validator is asked, and
// the content is judged after that. Module names travel in the file and are compared with those
// loaded at the time of reading.
class RecordingValidator : public vela::IDocumentOpenValidator
{
public:
    bool ValidateBoforeDocumentOpen(const std::wstring& folder) override
    {
        folders.push_back(folder);
        return false;
    }
    // Returns a reference, so the text has to live in the object and not in a local variable.
    const std::wstring& GetErrorMessage() override { return message; }

    std::vector<std::wstring> folders;
    std::wstring message = L"unreadable";
};

class DocumentManagerTest : public qxtest::ProjectDocumentTest
{
protected:
    // Passes no special settings and always the recording validator. Results come back in error
    // and notLoaded as well as in the pointer, which is null on failure.
    vela::IDocument* Load(const std::wstring& path, LoadError& error, std::set<std::wstring>& notLoaded)
    {
        return vela::IDocumentManager::Get()->LoadDocument(path, {}, error, &validator, notLoaded);
    }

    qxtest::TemporaryFolder folder;
    vela::DocumentManager* manager = vela::DocumentManager::GetInstance();
    RecordingValidator validator;
};

TEST_F(DocumentManagerTest, ASavedProjectLoadsBackWholeOnceAtATime)
{
    document->AddElement(vela::MakeOwner<vela::Element>(vela::BuiltInCategoryUniIdentities::BICU_DOOR, L"门"));
    const std::wstring path = folder.Path("house.qxp");
    // Starts with a value other than NoError, so the check below proves that a successful save
    // writes it. The load error is prepared in the same way.
    vela::DocumentSaveError saveError = vela::DocumentSaveError::MaterialCannotBeSaved;
    ASSERT_TRUE(manager->SaveDocument(*document, path, saveError));
    EXPECT_EQ(vela::DocumentSaveError::NoError, saveError);
    // Saving leaves no folder of this name behind, although the validator is given the same name
    // when loading.
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "house.qxp.data"));

    LoadError error = LoadError::FileDamaged;
    std::set<std::wstring> notLoaded;
    vela::IDocument* loaded = Load(path, error, notLoaded);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(LoadError::NoError, error);
    EXPECT_TRUE(notLoaded.empty());
    // Comparing the JSON of both documents covers everything that is stored, not just the door
    // added above.
    EXPECT_EQ(document->ToJson(), dynamic_cast<vela::Document*>(loaded)->ToJson());
    // A validator that answers false does not stop the load; what it said is recorded.
    EXPECT_EQ(std::vector<std::wstring>{path + L".data"}, validator.folders);
    EXPECT_FALSE(manager->GetLoadCalls().back().validatorResult);
    EXPECT_EQ(L"unreadable", manager->GetLoadCalls().back().validatorMessage);

    // Another spelling of the same file must be recognised as already open. The validator count
    // stays at 1, so this is found before the validator is asked.
    EXPECT_EQ(nullptr, Load(folder.Path("./house.qxp"), error, notLoaded));
    EXPECT_EQ(LoadError::DocumentAlreadyOpen, error);
    EXPECT_EQ(1u, validator.folders.size());
    EXPECT_TRUE(manager->CloseDocument(loaded));
    // Closing twice is refused. After the first close the file may be loaded again, which leaves
    // one document open.
    EXPECT_FALSE(manager->CloseDocument(loaded));
    EXPECT_NE(nullptr, Load(path, error, notLoaded));
    EXPECT_EQ(1u, manager->GetOpenDocumentCount());
}

TEST_F(DocumentManagerTest, LoadErrorsComeBeforeTheValidator)
{
    // Three ways to be damaged: text that is not JSON, JSON of another format, and the right
    // format with a number where a module name belongs.
    folder.Write("damaged.qxp", "{ damaged");
    folder.Write("other.qxp", R"({"format": "other", "version": 1, "document": {}})");
    folder.Write("badmodules.qxp", R"({"format": "vela-document", "version": 1, "modules": [7], "document": {}})");
    struct Case
    {
        std::string name;
        LoadError error;
        // Whether the validator is asked before the load fails: not for a path that is missing or
        // no file, but yes for bad content, which is found only later.
        bool validated;
    } cases[] = {
        {"missing.qxp", LoadError::PathNotExist, false},  {"", LoadError::NotAFile, false},
        {"damaged.qxp", LoadError::FileDamaged, true},    {"other.qxp", LoadError::FileDamaged, true},
        {"badmodules.qxp", LoadError::FileDamaged, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or a call from an earlier one would count for this one.
        validator.folders.clear();
        LoadError error = LoadError::NoError;
        std::set<std::wstring> notLoaded;
        EXPECT_EQ(nullptr, Load(folder.Path(c.name), error, notLoaded));
        EXPECT_EQ(c.error, error);
        EXPECT_EQ(c.validated, !validator.folders.empty());
    }
    EXPECT_EQ(0u, manager->GetOpenDocumentCount());
}

TEST_F(DocumentManagerTest, ModulesLoadedWhenSavingAndMissingWhenLoadingAreReported)
{
    vela::DocumentSaveError saveError;
    EXPECT_FALSE(manager->SaveDocument(*document, folder.Path("no/such/folder.qxp"), saveError));
    EXPECT_EQ(vela::DocumentSaveError::PathNotExist, saveError);

    // These names go into the file with the save below and are what a later load is measured
    // against.
    manager->SetLoadedModules({L"QxModelBase", L"QxRebar", L"QxHvac"});
    ASSERT_TRUE(manager->SaveDocument(*document, folder.Path("house.qxp"), saveError));
    ::setenv("VELA_LOADED_MODULES", "QxHvac, QxModelBase", 1);
    // Drops the list set above, after which the names come from the environment variable. The
    // space after the comma is not part of a name.
    manager->Reset();
    // Copied while the variable is still set and checked after it is removed, so a failing check
    // cannot leave it behind.
    const std::set<std::wstring> fromEnvironment = manager->GetLoadedModules();
    ::unsetenv("VELA_LOADED_MODULES");
    EXPECT_EQ((std::set<std::wstring>{L"QxHvac", L"QxModelBase"}), fromEnvironment);
    // Without the variable and without another reset the answer changes to a list with QxDraft, so
    // the environment is read at each query and not kept.
    EXPECT_EQ(1u, manager->GetLoadedModules().count(L"QxDraft"));

    manager->SetLoadedModules({L"QxModelBase"});
    LoadError error;
    std::set<std::wstring> notLoaded;
    EXPECT_NE(nullptr, Load(folder.Path("house.qxp"), error, notLoaded));
    EXPECT_EQ(LoadError::NoError, error);
    // What the file names minus what is loaded: QxModelBase is present, the other two are
    // reported. Missing modules do not fail the load.
    EXPECT_EQ((std::set<std::wstring>{L"QxHvac", L"QxRebar"}), notLoaded);
}
} // namespace
