// Project files as a hostile or unlucky user meets them: damaged files refused, saves that never leave a mix.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "QxGraphicsStyleFilter.h"
#include "VelaDevService/FileLock.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/Instance.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
using nlohmann::json;

std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(vela::StringUtil::ToUtf8(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::ofstream(vela::StringUtil::ToUtf8(path), std::ios::binary | std::ios::trunc) << bytes;
}

/// A project as `new` makes it: levels, views, styles, materials, hatch patterns.
class ProjectFileTest : public qxtest::PlatformTest
{
protected:
    void SetUp() override
    {
        qxtest::PlatformTest::SetUp();
        document = vela::Document::CreateProject();
        ASSERT_TRUE(qx::NewTarnProjectDocumentInitializer().InitializeDocument(document.get()));
        QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(document.get());
        path = folder.Path("house.qxp");
        ASSERT_TRUE(vela::DocumentFile::Save(*document, path));
        saved = json::parse(ReadBytes(path));
    }

    /// The first stored element of the kind.
    json& ElementOfKind(json& file, const std::string& kind)
    {
        for (json& entry : file["document"]["elements"])
            if (entry["kind"] == kind)
                return entry;
        throw std::logic_error("no element of kind " + kind);
    }

    /// Opens the file; when it opens, saves it again and gives what the save wrote.
    std::optional<json> OpenAndSaveBack(const std::string& bytes)
    {
        WriteBytes(path, bytes);
        std::set<std::wstring> modules;
        vela::OwnerPtr<vela::Document> opened;
        try
        {
            opened = vela::DocumentFile::Load(path, &modules);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
        const std::wstring again = folder.Path("again.qxp");
        EXPECT_TRUE(vela::DocumentFile::Save(*opened, again, modules));
        return json::parse(ReadBytes(again));
    }

    qxtest::TemporaryFolder folder;
    vela::OwnerPtr<vela::Document> document;
    std::wstring path;
    json saved;
};

TEST(StoredValues, ReadersRefuseWhatTheyCannotHoldExactly)
{
    using namespace vela::storage;
    const auto refused = [](const json& value, const std::function<void(const json&)>& read)
    {
        try
        {
            read(value);
        }
        catch (const std::runtime_error&)
        {
            return true;
        }
        return false;
    };
    const auto byte = [](const json& value) { Integer<std::uint8_t>(value); };
    const auto id = [](const json& value) { Id(value); };
    const auto number = [](const json& value) { Number(value); };
    const auto identity = [](const json& value) { Identity(value); };
    const std::vector<std::tuple<json, std::function<void(const json&)>, bool>> cases = {
        {255, byte, false},
        {256, byte, true},
        {-1, byte, true},
        {1.0, byte, true},
        {true, byte, true},
        {4294967303u, byte, true},
        {-1, id, false},
        {-2, id, true},
        {9223372036854775807, id, false},
        {9223372036854775808u, id, true},
        {1e300, id, true},
        {1.5, number, false},
        {1, number, false},
        {"1", number, true},
        {nullptr, number, true},
        {"{00000000-0000-0000-0000-00000000000A}", identity, false},
        {"{00000000-0000-0000-0000-00000000000a}", identity, true},
        {"00000000-0000-0000-0000-00000000000A", identity, true},
        {"{00000000-0000-0000-0000-00000000000G}", identity, true},
        {7, identity, true},
    };
    for (const auto& [value, read, refusedExpected] : cases)
    {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(refusedExpected, refused(value, read));
    }
    for (int i = 0; i < 20; ++i)
    {
        const vela::UniIdentity uid = vela::UniIdentity::Create();
        EXPECT_EQ(Text(uid.GetGuidString()), Identity(uid));
        EXPECT_EQ(uid, Identity(Identity(uid)));
    }
}

TEST_F(ProjectFileTest, ASavedProjectOpensAndSavesBackToTheSameBytes)
{
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(document->ToJson(), saved["document"]);
    const auto opened = vela::DocumentFile::Load(path);
    const std::wstring again = folder.Path("again.qxp");
    ASSERT_TRUE(vela::DocumentFile::Save(*opened, again));
    EXPECT_EQ(bytes, ReadBytes(again));
    // The streamed file is the text a whole dump of the same state gives.
    EXPECT_EQ(saved.dump() + "\n", bytes);
}

TEST_F(ProjectFileTest, EveryDamageIsRefusedAsADamagedFile)
{
    const std::vector<std::pair<const char*, std::function<void(json&)>>> cases = {
        {"nextId not above the ids", [](json& f) { f["document"]["nextId"] = 1; }},
        {"nextId with a fraction", [](json& f) { f["document"]["nextId"] = 1.5; }},
        {"nextId beyond 64 bits", [](json& f) { f["document"]["nextId"] = 9223372036854775808u; }},
        {"an id of 1e300", [](json& f) { f["document"]["elements"][0]["id"] = 1e300; }},
        {"an id of -1e19", [](json& f) { f["document"]["elements"][0]["id"] = -1e19; }},
        {"a negative id", [](json& f) { f["document"]["elements"][0]["id"] = -5; }},
        {"two elements with one id",
         [](json& f) { f["document"]["elements"][1]["id"] = f["document"]["elements"][0]["id"]; }},
        {"elements null", [](json& f) { f["document"]["elements"] = nullptr; }},
        {"elements an object", [](json& f) { f["document"]["elements"] = json::object(); }},
        {"parts a number", [](json& f) { f["document"]["parts"] = 7; }},
        {"graphicsStyles an object", [](json& f) { f["document"]["parts"]["graphicsStyles"] = json::object(); }},
        {"graphicsMaterials a text", [](json& f) { f["document"]["parts"]["graphicsMaterials"] = "x"; }},
        {"a colour of 4294967303",
         [this](json& f) { ElementOfKind(f, "vela::GraphicsMaterial")["fields"]["color"][0] = 4294967303u; }},
        {"a line-width mode of 2^32+1", [this](json& f)
         { ElementOfKind(f, "vela::GraphicsStyle")["fields"]["style"]["cutLineWidthMode"] = 4294967297u; }},
        {"a detail level of 1e300",
         [this](json& f) { ElementOfKind(f, "qx::TarnPlanView")["fields"]["input"]["detailLevel"] = 1e300; }},
        {"a field the kind does not know", [this](json& f) { ElementOfKind(f, "qx::Level")["fields"]["x"] = 1; }},
        {"a key an element does not have", [](json& f) { f["document"]["elements"][0]["x"] = 1; }},
        {"a key the file does not have", [](json& f) { f["x"] = 1; }},
        {"a category given twice",
         [](json& f)
         {
             auto& categories = f["document"]["categoryLibrary"]["categories"];
             categories.push_back(categories[0]);
         }},
        {"a lower-case GUID",
         [](json& f)
         {
             auto& uid = f["document"]["categoryLibrary"]["categories"][0]["uid"];
             std::string text = uid.get<std::string>();
             for (char& c : text)
                 c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             uid = text;
         }},
        {"a link under a node not given",
         [](json& f)
         {
             f["document"]["categoryLibrary"]["uidTree"]["links"].push_back(
                 {"{11111111-1111-1111-1111-111111111111}", "{22222222-2222-2222-2222-222222222222}"});
         }},
        {"an unknown document kind", [](json& f) { f["document"]["kind"] = "drawing"; }},
        {"an unknown element kind", [](json& f) { f["document"]["elements"][0]["kind"] = "x::Thing"; }},
        {"a version 1.0", [](json& f) { f["version"] = 1.0; }},
    };
    for (const auto& [name, damage] : cases)
    {
        SCOPED_TRACE(name);
        json damaged = saved;
        damage(damaged);
        EXPECT_EQ(std::nullopt, OpenAndSaveBack(damaged.dump()));
    }
    const std::string text = saved.dump();
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"the last of two element arrays empty", text.substr(0, text.size() - 1) + R"(,"document":{"elements":[]}})"},
        {"a key twice inside the document", std::string(R"({"document":{"kind":"family",)") + text.substr(13)},
        {"a trailing second value", text + "{}"},
        {"a cut-off file", text.substr(0, text.size() / 2)},
    };
    for (const auto& [name, bytes] : texts)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::nullopt, OpenAndSaveBack(bytes));
    }
}

TEST_F(ProjectFileTest, AValueOfAnotherTypeIsRefusedOrOpensUnaltered)
{
    const json flat = saved.flatten();
    const std::vector<json> replacements = {"x", true, 1.5, nullptr, json::array(), json::object(), -1, 256};
    std::size_t index = 0;
    int refused = 0;
    for (auto leaf = flat.begin(); leaf != flat.end(); ++leaf, ++index)
    {
        if (index % 53 != 0) // a spread of the file's fields, in reasonable time
            continue;
        const json& replacement = replacements[index % replacements.size()];
        json changed = saved;
        changed[json::json_pointer(leaf.key())] = replacement;
        SCOPED_TRACE(leaf.key() + " = " + replacement.dump());
        const auto back = OpenAndSaveBack(changed.dump());
        if (!back)
            ++refused;
        else
            EXPECT_EQ(changed, *back);
    }
    EXPECT_LT(0, refused);
}

TEST_F(ProjectFileTest, LoadErrorsKeepTheSystemsCause)
{
    auto* manager = vela::DocumentManager::GetInstance();
    const std::string loop = vela::StringUtil::ToUtf8(folder.Path("loop.qxp"));
    ASSERT_EQ(0, ::symlink(loop.c_str(), loop.c_str()));
    const std::wstring tooLong = folder.Path(std::string(300, 'n') + ".qxp");
    WriteBytes(folder.Path("damaged.qxp"), "{\"document\": 1}");
    const std::vector<std::tuple<std::wstring, vela::DocumentLoadError, std::wstring>> cases = {
        {folder.Path("missing.qxp"), vela::DocumentLoadError::PathNotExist, L""},
        {vela::StringUtil::FromUtf8(loop), vela::DocumentLoadError::ModelLoadFailed, L"Too many levels"},
        {tooLong, vela::DocumentLoadError::ModelLoadFailed, L"File name too long"},
        {folder.Path("damaged.qxp"), vela::DocumentLoadError::FileDamaged, L"damaged"},
    };
    for (const auto& [file, error, cause] : cases)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(file).substr(0, 80));
        vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
        std::set<std::wstring> modules;
        EXPECT_EQ(nullptr, manager->LoadDocument(file, {}, loadError, nullptr, modules));
        EXPECT_EQ(error, loadError);
        EXPECT_NE(std::wstring::npos, manager->GetLoadCalls().back().cause.find(cause))
            << vela::StringUtil::ToUtf8(manager->GetLoadCalls().back().cause);
    }
}

TEST_F(ProjectFileTest, ASaveStoppedAtAnyStepLeavesTheOldPairOrTheNewPairWhole)
{
    auto* manager = vela::DocumentManager::GetInstance();
    const std::wstring versionFile = folder.Path("house.qxp.data.version");
    const auto saveWith = [&](const vela::Document& saving, const std::string& version)
    {
        vela::DocumentSaveError error = vela::DocumentSaveError::NoError;
        std::wstring why;
        const bool done = manager->SaveDocument(saving, path, {{versionFile, version}}, error, why);
        EXPECT_EQ(done, why.empty()) << vela::StringUtil::ToUtf8(why);
        return done;
    };
    ASSERT_TRUE(saveWith(*document, "old"));
    const std::string oldProject = ReadBytes(path);
    auto newer = vela::Document::CreateProject();
    newer->AddElement(vela::MakeOwner<vela::Element>());

    bool done = false;
    int steps = 0;
    for (; !done && steps < 100; ++steps)
    {
        SCOPED_TRACE("steps allowed: " + std::to_string(steps));
        manager->failures.saveStepsAllowed = steps;
        done = saveWith(*newer, "new");
        if (done)
            EXPECT_EQ("new", ReadBytes(versionFile));
        else
        {
            EXPECT_EQ(oldProject, ReadBytes(path));
            EXPECT_EQ("old", ReadBytes(versionFile));
        }
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<std::string>{"house.qxp", "house.qxp.data.version", "house.qxp.lock"}), names);
    }
    EXPECT_TRUE(done);
    EXPECT_LT(4, steps); // writes, flushes and renames of both files were each made to fail
    EXPECT_EQ(newer->ToJson(), vela::DocumentFile::Load(path)->ToJson());
}

/// An element kind that stores a number as it holds it, as a kind that forgot the rule would.
class RawNumberElement : public vela::Element
{
public:
    explicit RawNumberElement(double value) : value(value) {}
    std::string GetKind() const override { return "test::RawNumber"; }
    void SaveFields(json& out) const override { out["value"] = value; }

private:
    double value;
};

/// A body of another implementation, which the platform's rule does not hold when it is made.
class FlatBody : public vela::IGraphicsBRepBody
{
public:
    const std::vector<vela::Vector3d>& GetProfile() const override { return profile; }
    double GetHeight() const override { return 0.0; }
    const vela::Matrix4d& GetTransform() const override { return transform; }
    vela::OwnerPtr<vela::IGraphicsBRepBody> Clone() const override { return vela::MakeOwner<FlatBody>(); }

private:
    std::vector<vela::Vector3d> profile{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    vela::Matrix4d transform;
};

TEST_F(ProjectFileTest, ASaveOfWhatOpeningWouldRefuseFailsWithItsCauseAndKeepsTheOldFile)
{
    const std::string before = ReadBytes(path);
    const struct
    {
        const char* name;
        std::function<vela::OwnerPtr<vela::Element>()> make;
        std::string cause;
    } cases[] = {
        {"infinite number", [] { return vela::MakeOwner<RawNumberElement>(HUGE_VAL); },
         "a number that is not finite at \"/fields/value\""},
        {"negative infinite number", [] { return vela::MakeOwner<RawNumberElement>(-HUGE_VAL); },
         "a number that is not finite at \"/fields/value\""},
        {"not a number", [] { return vela::MakeOwner<RawNumberElement>(std::nan("")); },
         "a number that is not finite at \"/fields/value\""},
        {"body without height",
         []
         {
             auto instance = vela::MakeOwner<vela::Instance>();
             instance->GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape()->SetBody(
                 vela::MakeOwner<FlatBody>());
             return vela::OwnerPtr<vela::Element>(std::move(instance));
         },
         "a body's height is not a positive number"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto holding = vela::Document::CreateProject();
        const vela::ElementId id = holding->AddElement(c.make());
        vela::DocumentFile::SaveOptions options;
        std::string why;
        EXPECT_FALSE(vela::DocumentFile::Save(*holding, path, options, why));
        EXPECT_EQ("cannot store the document: element " + std::to_string(id.AsInt64()) + ": " + c.cause, why);
        EXPECT_EQ(before, ReadBytes(path));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<std::string>{"house.qxp", "house.qxp.lock"}), names);
    }
}

TEST_F(ProjectFileTest, ASecondWriterIsRefusedWhileTheFirstHoldsTheFile)
{
    const std::string before = ReadBytes(path);
    const vela::FileLock first(vela::StringUtil::ToUtf8(path));
    ASSERT_TRUE(first.IsHeld());
    vela::DocumentFile::SaveOptions options;
    std::string why;
    EXPECT_FALSE(vela::DocumentFile::Save(*vela::Document::CreateProject(), path, options, why));
    EXPECT_NE(std::string::npos, why.find("in use")) << why;
    EXPECT_EQ(before, ReadBytes(path));
}
} // namespace
