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
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace
{
using nlohmann::json;
using namespace std::string_literals;

// Saves a newly set-up project into a temporary folder, damages its JSON, its bytes or its
// surroundings, and checks that opening either succeeds unaltered or is refused with a usable
// cause. Files are read and written here as raw bytes, because a NUL, a repeated key or the final
// line end does not show in a parsed value. The fixture keeps the parsed file, and tests change
// copies of it and pass them through a real file or straight into a document. The later tests turn
// to saving: a save that is stopped, refused or locked out must leave the earlier file as it was.
std::string ReadBytes(const std::wstring& path)
{
    std::ifstream in(vela::StringUtil::ToUtf8(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test reads the file again.
    std::ofstream(vela::StringUtil::ToUtf8(path), std::ios::binary | std::ios::trunc) << bytes;
}

/// A project as `new` makes it: levels, views, styles, materials, hatch patterns.
class ProjectFileTest : public qxtest::PlatformTest
{
protected:
    // The base set-up runs first, then the project is filled and saved. The parsed copy comes from
    // the file and not from the document, so tests start from what was really written. The save
    // also leaves house.qxp.lock in the folder, which later listings of the folder expect.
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
        // The reference points into the JSON passed in, so assigning through it damages that copy.
        // A kind that is not there throws, so a case cannot pass without having damaged anything.
        for (json& entry : file["document"]["elements"])
            if (entry["kind"] == kind)
                return entry;
        throw std::logic_error("no element of kind " + kind);
    }

    /// Opens the file; when it opens, saves it again and gives what the save wrote.
    std::optional<json> OpenAndSaveBack(const std::string& bytes)
    {
        // Overwrites the project file itself, so after this call the fixture's path holds the
        // bytes given and not the project from set-up.
        WriteBytes(path, bytes);
        std::set<std::wstring> modules;
        vela::OwnerPtr<vela::Document> opened;
        try
        {
            opened = vela::DocumentFile::Load(path, &modules);
        }
        catch (const std::exception&)
        {
            // An empty result means that loading was refused. A failing save is reported on its
            // own by the expectation below and is not mixed up with a refusal.
            return std::nullopt;
        }
        // A second name keeps the file that was opened apart from the one written. The modules
        // that Load collected are handed on to Save.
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
    // Counts a runtime_error as a refusal and nothing else. The JSON library's exceptions do not
    // derive from it, so a reader that let one through would fail the test instead of looking
    // correct.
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
    const auto strictId = [](const json& value) { StrictId(value); };
    // The last value tells whether a refusal is expected. 4294967303 is 2^32 + 7 and would turn
    // into 7 if it were cut to a byte. 9007199254740993 is 2^53 + 1, which a double rounds to
    // 9007199254740992, so it is refused while its neighbour passes. The smallest 64-bit integer
    // passes as a number because it is a power of two, but the largest is not and would be
    // rounded. An id may be -1 but not -2, and an identity needs braces and upper-case digits.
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
        // An integer is a number only when a double holds it: it would be saved rounded.
        {9007199254740992, number, false},
        {9007199254740993, number, true},
        {-9007199254740993, number, true},
        {9223372036854775807, number, true},
        {std::numeric_limits<std::int64_t>::min(), number, false},
        {18446744073709551615u, number, true},
        {-1, strictId, false},
        {9223372036854775808u, strictId, true},
        {1.0, strictId, true},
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
    // The identities are newly made, so repeating the check covers different digits. Identity
    // works in both directions: it gives the stored text of an identity, and reads that text back
    // to an equal one.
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
    // Equal bytes need a stable order of elements and keys as well as equal values, so a load
    // followed by a save may not reorder anything.
    EXPECT_EQ(bytes, ReadBytes(again));
    // The streamed file is the text a whole dump of the same state gives.
    EXPECT_EQ(saved.dump() + "\n", bytes);
}

TEST_F(ProjectFileTest, EveryDamageIsRefusedAsADamagedFile)
{
    // Each entry makes one change to a file that is otherwise good. The large numbers are chosen
    // to look harmless once cut short: 4294967303 would become 7 and 4294967297 would become 1 in
    // 32 bits, so they must be refused before they are narrowed.
    const std::vector<std::pair<const char*, std::function<void(json&)>>> cases = {
        {"nextId not above the ids", [](json& f) { f["document"]["nextId"] = 1; }},
        {"nextId with a fraction", [](json& f) { f["document"]["nextId"] = 1.5; }},
        {"nextId beyond 64 bits", [](json& f) { f["document"]["nextId"] = 9223372036854775808u; }},
        {"an id of 1e300", [](json& f) { f["document"]["elements"][0]["id"] = 1e300; }},
        {"an id of -1e19", [](json& f) { f["document"]["elements"][0]["id"] = -1e19; }},
        {"a negative id", [](json& f) { f["document"]["elements"][0]["id"] = -5; }},
        {"two elements with one id",
         [](json& f) { f["document"]["elements"][1]["id"] = f["document"]["elements"][0]["id"]; }},
        {"elements out of their id order",
         [](json& f)
         {
             // The ids stay unique and only their order is broken, which is enough for a refusal.
             auto& elements = f["document"]["elements"];
             std::swap(elements[0], elements[1]);
         }},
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
             // Lower-case digits name the same GUID, but it would be saved in upper case, and the
             // file would no longer come back as it was. The cast to unsigned char is needed
             // because tolower is undefined for negative values.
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
    // These damages cannot be made on a parsed value, which holds one entry for a key and has no
    // trailing bytes, so the text is edited. The first drops the closing brace and adds a second
    // document. The second relies on the text starting with the 13 characters that open the
    // document object: it puts a new opening with another kind in their place, and the real kind
    // follows later.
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

/// The saved file with an unknown part "deep" of arrays nested depth deep (the file's object is depth 1).
std::string WithDeepPart(const json& saved, std::size_t depth)
{
    json file = saved;
    // A zero stands in for the nest and is replaced in the text. Building the nest from characters
    // keeps a depth of 100000 from needing a JSON value that deep.
    file["document"]["parts"]["deep"] = 0;
    std::string text = file.dump();
    const std::string mark = R"("deep":0)";
    // A depth of 257 leaves 254 arrays, the innermost of them at depth 257. The depth must be at
    // least 4: 3 would leave the key without a value, and less would wrap the unsigned
    // subtraction.
    const std::size_t arrays = depth - 3; // the file's object, the document and the parts hold it
    return text.replace(text.find(mark), mark.size(),
                        "\"deep\":" + std::string(arrays, '[') + std::string(arrays, ']'));
}

/// The saved file with the first element's first field given twice.
std::string WithKeyTwice(const json& saved)
{
    // The extra entry goes in front of the real one, so a reader in which the last value wins
    // would open the file as if nothing were wrong. The insertion point is the first place in the
    // text where a fields object opens.
    const std::string key = saved["document"]["elements"][0]["fields"].begin().key();
    std::string text = saved.dump();
    const std::string mark = R"("fields":{)";
    return text.insert(text.find(mark) + mark.size(), "\"" + key + "\":0,");
}

TEST_F(ProjectFileTest, HostileFilesAreRefusedWithTheirErrorAndCause)
{
    auto* manager = vela::DocumentManager::GetInstance();
    const std::string text = saved.dump();
    json huge = saved;
    // 2^53 + 1, the first whole number that a double cannot hold.
    ElementOfKind(huge, "qx::Level")["fields"]["start"][0] = 9007199254740993u;
    const std::string fifo = vela::StringUtil::ToUtf8(folder.Path("fifo.qxp"));
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    struct Case
    {
        const char* what;
        std::wstring file;
        std::string bytes; ///< written to the file first, unless empty
        vela::DocumentLoadError error;
        std::wstring cause;
    };
    // The cause is a part that must occur in the reported text; where it is empty, the error code
    // alone is tested. For the 100000 arrays the place named stops after a few steps instead of
    // listing them all. A NUL is reported by its offset from zero, so one added after the text
    // sits at the text's size. The case with a NUL inside a text replaces the 8 characters up to
    // the opening quote of the value, and needs the s suffix, as a plain literal would end at the
    // NUL.
    const std::vector<Case> cases = {
        {"100 000 nested arrays in an unknown part", path, WithDeepPart(saved, 100000),
         vela::DocumentLoadError::FileDamaged, L"nested more than 256 deep, under /document/parts/deep/0/0"},
        {"one level deeper than allowed", path, WithDeepPart(saved, 257), vela::DocumentLoadError::FileDamaged,
         L"nested more than 256 deep"},
        {"a NUL byte and more after the document", path, text + std::string(1, '\0') + "{}",
         vela::DocumentLoadError::FileDamaged, L"a NUL byte at byte " + std::to_wstring(text.size())},
        {"a NUL byte at the end", path, text + std::string(1, '\0'), vela::DocumentLoadError::FileDamaged, L"NUL"},
        {"a NUL byte in a text", path,
         std::string(text).replace(text.find("\"kind\":\"project\""), 8, "\"kind\":\"p\0"s),
         vela::DocumentLoadError::FileDamaged, L"NUL"},
        {"trailing bytes", path, text + " x", vela::DocumentLoadError::FileDamaged, L"end of input"},
        {"a key twice in an element's fields", path, WithKeyTwice(saved), vela::DocumentLoadError::FileDamaged,
         L"given twice in one object, at /document/elements/0/fields"},
        {"an integer above 2^53 in a number field", path, huge.dump(), vela::DocumentLoadError::FileDamaged,
         L"at /fields/start/0: a number that does not read back exactly: 9007199254740993"},
        {"a FIFO", vela::StringUtil::FromUtf8(fifo), "", vela::DocumentLoadError::NotAFile, L""},
        {"a folder", folder.Path(), "", vela::DocumentLoadError::NotAFile, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The FIFO and the folder have no bytes to write. Opening the FIFO for writing would
        // block, as nobody reads from it.
        if (!c.bytes.empty())
            WriteBytes(c.file, c.bytes);
        // Starts as NoError, so the comparison below shows that the manager set the code itself.
        vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
        std::set<std::wstring> modules;
        EXPECT_EQ(nullptr, manager->LoadDocument(c.file, {}, loadError, nullptr, modules));
        EXPECT_EQ(c.error, loadError);
        // The manager records its load calls, and the last record belongs to the call just made.
        // Its cause has to be in the platform's own words, so the prefix of the JSON library's
        // messages must not occur in it.
        const std::wstring& cause = manager->GetLoadCalls().back().cause;
        EXPECT_NE(std::wstring::npos, cause.find(c.cause)) << vela::StringUtil::ToUtf8(cause);
        EXPECT_EQ(std::wstring::npos, cause.find(L"[json.exception")) << vela::StringUtil::ToUtf8(cause);
    }
    // Nesting up to the limit opens, and saves back as it was.
    const std::string deepest = WithDeepPart(saved, vela::storage::MaxDepth);
    // The part named deep is unknown to the platform, so equality also shows that unknown parts
    // are carried through a save.
    EXPECT_EQ(json::parse(deepest), OpenAndSaveBack(deepest));
}

TEST_F(ProjectFileTest, ReadingRefusesWhatIsNoFileWithoutWaitingOnIt)
{
    // Loading directly, as a path checked before could have been replaced since.
    const std::string fifo = vela::StringUtil::ToUtf8(folder.Path("fifo.qxp"));
    // Nobody opens the other end of this FIFO, so a plain blocking open for reading would hang the
    // test instead of failing it.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    for (const std::wstring& file : {vela::StringUtil::FromUtf8(fifo), folder.Path()})
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(file));
        try
        {
            vela::DocumentFile::Load(file);
            // Reached when the load returns. An exception of another type is not caught below and
            // fails the test too, so the refusal has to be a ReadError marked as no file.
            ADD_FAILURE() << "read";
        }
        catch (const vela::DocumentFile::ReadError& error)
        {
            EXPECT_TRUE(error.notAFile) << error.what();
        }
    }
}

TEST_F(ProjectFileTest, AStateHeldInMemoryIsRefusedAsDeepAsAFile)
{
    // Starts with one array and wraps it until 99999 are nested. Moving the nest inward at each
    // turn avoids copying all of it every time.
    json deep = json::array();
    for (std::size_t depth = 2; depth < 100000; ++depth)
        deep = json::array({std::move(deep)});
    json stored = saved["document"];
    stored["parts"]["deep"] = std::move(deep);
    auto restored = vela::Document::CreateProject();
    try
    {
        // No text is parsed here, so the depth limit has to be kept by the document's own reading
        // and not just by the file parser.
        restored->FromJson(stored);
        ADD_FAILURE() << "read";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("nested more than 256 deep")) << error.what();
    }
}

/// The older project: elements of every stored kind the platform has, overriders, plates, instances and types.
json OlderProject()
{
    // Parsed by the JSON library alone, so the tests get the stored form exactly as it stands,
    // before any reading code of the platform has touched it.
    std::ifstream in(QX_OLDER_PROJECT, std::ios::binary);
    return json::parse(in);
}

/// Why the stored document is refused, or "" when it loads (and then into back, when given, what it stores).
std::string Refusal(const json& stored, json* back = nullptr)
{
    try
    {
        auto document = vela::Document::CreateProject();
        document->FromJson(stored);
        if (back)
            *back = document->ToJson();
    }
    catch (const std::exception& error)
    {
        // The text of the exception is the whole answer, and an empty one would count as loaded.
        // The output value is left untouched on this path.
        return error.what();
    }
    return std::string();
}

// Finds an element by its stored id in the document object, not in the whole file. The result is a
// reference into that JSON, so callers can change the element in place; an id that is not there
// throws.
json& ElementWithId(json& document, std::int64_t id)
{
    for (json& entry : document["elements"])
        if (entry["id"] == id)
            return entry;
    throw std::logic_error("no element " + std::to_string(id));
}

TEST(StoredElements, EveryRefusalNamesTheElementAndTheField)
{
    const json older = OlderProject()["document"];
    // The unchanged project must load, or the cases below would be refused for a reason that is
    // not theirs.
    ASSERT_EQ("", Refusal(older));
    struct Case
    {
        std::int64_t id;
        const char* place; ///< in the element's entry
        json value;
        const char* named; ///< what the cause names besides the element
    };
    // The place is a JSON pointer inside the element, and the expected text shows how near the
    // cause gets to it. An unknown field x is named itself for element 7, but for element 23 the
    // cause names just the fields object, because there the difference is noticed when the value
    // does not store back. A missing kind entry and one of the wrong type give the same cause,
    // since a null is no text.
    const std::vector<Case> cases = {
        {7, "/fields/thickness", 9223372036854775807, "at /fields/thickness: a number that does not read back"},
        {7, "/fields/thickness", -120, "at /fields/thickness: a positive number"},
        {7, "/fields/edits", 2000000, "at /fields/edits: an integer in [0, 1000000]"},
        {7, "/fields/externalData", 5, "at /fields/externalData: an array"},
        {7, "/fields/x", 1, "at /fields/x: "},
        {22, "/fields/profileCurveIds/1", 1.5, "at /fields/profileCurveIds/1: an element id"},
        {22, "/fields/profileCurveIds/1", 9223372036854775808u, "at /fields/profileCurveIds/1: an integer"},
        {41, "/fields/externalData/0", json::array({1}), "at /fields/externalData/0: an object"},
        {41, "/fields/externalData/0/key", 5, "at /fields/externalData/0/key: a text"},
        {41, "/fields/externalData/0/kind", nullptr, "at /fields/externalData/0/kind: a text"},
        {36, "/fields/geometry/body/height", -1,
         "at /fields/geometry/body/height: a body's height is not a positive number"},
        {36, "/fields/geometry/body/profile/1", json::array({0, 0}),
         "at /fields/geometry/body/profile/1: an array of 3"},
        {36, "/fields/geometry/needsRegeneration", 1, "at /fields/geometry/needsRegeneration: a boolean"},
        {36, "/fields/type", "34", "at /fields/type: an element id"},
        {31, "/fields/size", json::array({1, 2}), "at /fields/size: an array of 3"},
        {2, "/fields/components/copyPaste", 7, "at /fields/components/copyPaste: a text"},
        {2, "/fields/components/copyPaste", "x::Nothing", "at /fields/components/copyPaste: a component kind"},
        {2, "/fields/externalObject", json::array(), "at /fields/externalObject: an object holding \"kind\""},
        {2, "/fields/externalObject/kind", "x::Nothing", "at /fields/externalObject/kind: an external-object kind"},
        {25, "/fields/externalObject/fields/showName", "yes", "at /fields/externalObject/fields/showName: a boolean"},
        {25, "/fields/externalObject/fields/area", -1, "at /fields/externalObject/fields/area: a number from 0"},
        {1, "/fields/schemaVersion", "1", "at /fields/schemaVersion: an integer in [1, 2]"},
        {1, "/fields/properties", 5, "at /fields/properties: an object"},
        {1, "/fields/properties/ParameterName", 5, "at /fields/properties/ParameterName: a text"},
        {1, "/fields/properties/OverridingShouldGetValidator", true,
         "at /fields/properties/OverridingShouldGetValidator: a property stored before"},
        {1, "/fields/properties/Other", "x", "at /fields/properties/Other: unknown key"},
        {23, "/fields/x", 1, "at /fields: a value that does not store back"},
        {23, "/kind", 5, "at /kind: a text"},
        {23, "/kind", "x::Nothing", "(x::Nothing), at /kind: an element kind no loaded module knows"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + c.place + " = " + c.value.dump());
        json changed = older;
        // Assigning through a pointer also creates a key that is not there, which is how the
        // unknown fields get in.
        ElementWithId(changed, c.id)[json::json_pointer(c.place)] = c.value;
        const std::string cause = Refusal(changed);
        const std::string named = "damaged stored value: element " + std::to_string(c.id);
        // The character after the id must be a space or a comma. Without that check, a cause
        // naming element 22 would pass for element 2.
        EXPECT_TRUE(cause.rfind(named, 0) == 0 && std::string(" ,").find(cause[named.size()]) != std::string::npos)
            << cause;
        EXPECT_NE(std::string::npos, cause.find(c.named)) << cause;
        EXPECT_EQ(std::string::npos, cause.find("[json.exception")) << cause;
    }
    // An element whose id cannot be read is named by its place in the array.
    json badId = older;
    // With the id turned into a text there is no number to name the element by, so the cause falls
    // back to its index and kind.
    badId["elements"][3]["id"] = "4";
    EXPECT_EQ(0u, Refusal(badId).find("damaged stored value: the element at index 3 (vela::GenericElement), at /id: "))
        << Refusal(badId);
}

/// Every value of every element, replaced by one of another type: refused naming the element and a place the
/// value sits at or in, never with the JSON library's own text; or read and stored back unaltered.
void ExpectEveryReplacementRefusedWhereItSits(const json& document)
{
    // Shows first that the document loads unchanged, so a refusal below comes from the replaced
    // value.
    ASSERT_EQ("", Refusal(document));
    const std::vector<json> replacements = {"x", 1.5, nullptr, json::array(), json::object(), -1, true};
    // Runs on across the elements, so the same field in two elements tends to meet different
    // replacements. With seven of them, the leaves 0 and 7 both get the text x.
    std::size_t index = 0;
    for (std::size_t e = 0; e < document["elements"].size(); ++e)
    {
        const json& entry = document["elements"][e];
        // Gives one JSON pointer for each value without children. An empty array or object appears
        // as a leaf too, with null as its value.
        const json flat = entry.flatten();
        for (auto leaf = flat.begin(); leaf != flat.end(); ++leaf, ++index)
        {
            const json& replacement = replacements[index % replacements.size()];
            // An equal value would change nothing, so there is nothing to refuse. The index still
            // moves on.
            if (leaf.value() == replacement)
                continue;
            json changed = document;
            changed["elements"][e][json::json_pointer(leaf.key())] = replacement;
            SCOPED_TRACE(entry["kind"].get<std::string>() + " " + leaf.key() + " = " + replacement.dump());
            json back;
            const std::string cause = Refusal(changed, &back);
            if (cause.empty())
            {
                // An unknown kind's data, a text or a name: kept as it was, unless the kind read an older form.
                if (entry["kind"] != "qx::QxSimplifiedParameterOverrider")
                {
                    // The expected element is the changed one, so the replacement itself must have
                    // survived loading and storing.
                    EXPECT_EQ(changed["elements"][e], ElementWithId(back, entry["id"].get<std::int64_t>()));
                }
                continue;
            }
            // When the id is what was replaced, the cause cannot use it and has to give the index
            // instead.
            const std::string named = leaf.key() == "/id"
                                          ? "damaged stored value: the element at index " + std::to_string(e)
                                          : "damaged stored value: element " + entry["id"].dump();
            // A cause reads as the element, then the marker, a pointer, a colon and the reason.
            // Skipping the marker's five characters leaves the pointer, such as /fields/thickness.
            const std::size_t at = cause.find(", at ");
            const std::string place = cause.substr(at + 5, cause.find(": ", at) - at - 5);
            EXPECT_EQ(0u, cause.find(named)) << cause;
            // The place named must be a prefix of the changed pointer: naming the array that holds
            // a bad number is enough, naming another field is not. A cause without the marker
            // fails here as well.
            EXPECT_TRUE(at != std::string::npos && leaf.key().rfind(place, 0) == 0) << cause;
            EXPECT_EQ(std::string::npos, cause.find("[json.exception")) << cause;
        }
    }
}

TEST(StoredElements, AnyValueReplacedInAnElementOfTheOlderProjectIsRefusedWhereItSits)
{
    ExpectEveryReplacementRefusedWhereItSits(OlderProject()["document"]);
}

TEST_F(ProjectFileTest, AnyValueReplacedInAnElementOfANewProjectIsRefusedWhereItSits)
{
    // One element of each kind a new project holds: styles, materials, patterns, views, levels, managers.
    json document = saved["document"];
    // Keeps the first element of each kind in the order of the file, since elements out of their
    // id order are refused. The smaller document matters because the helper copies all of it for
    // every value it replaces.
    json kept = json::array();
    std::set<std::string> kinds;
    for (const json& entry : document["elements"])
        if (kinds.insert(entry["kind"].get<std::string>()).second)
            kept.push_back(entry);
    document["elements"] = std::move(kept);
    ExpectEveryReplacementRefusedWhereItSits(document);
}

TEST_F(ProjectFileTest, AValueOfAnotherTypeIsRefusedOrOpensUnaltered)
{
    const json flat = saved.flatten();
    const std::vector<json> replacements = {"x", true, 1.5, nullptr, json::array(), json::object(), -1, 256};
    std::size_t index = 0;
    int refused = 0;
    for (auto leaf = flat.begin(); leaf != flat.end(); ++leaf, ++index)
    {
        // 53 has no factor in common with the eight replacements, so the values picked still go
        // through all of them: the indexes 0, 53 and 106 take the replacements 0, 5 and 2.
        if (index % 53 != 0) // a spread of the file's fields, in reasonable time
            continue;
        const json& replacement = replacements[index % replacements.size()];
        json changed = saved;
        changed[json::json_pointer(leaf.key())] = replacement;
        SCOPED_TRACE(leaf.key() + " = " + replacement.dump());
        // Goes through a real file, so the parts outside the elements are tried too. A value may
        // be refused or kept; what fails is a file that opens and is saved back different.
        const auto back = OpenAndSaveBack(changed.dump());
        if (!back)
            ++refused;
        else
            EXPECT_EQ(changed, *back);
    }
    // Without a single refusal the loop would prove little, as every change would have been taken
    // as data.
    EXPECT_LT(0, refused);
}

TEST_F(ProjectFileTest, LoadErrorsKeepTheSystemsCause)
{
    auto* manager = vela::DocumentManager::GetInstance();
    const std::string loop = vela::StringUtil::ToUtf8(folder.Path("loop.qxp"));
    // A link to itself cannot be resolved, so the system reports too many levels of links and not
    // a missing file.
    ASSERT_EQ(0, ::symlink(loop.c_str(), loop.c_str()));
    // 300 characters exceed the usual limit of 255 bytes for a file name.
    const std::wstring tooLong = folder.Path(std::string(300, 'n') + ".qxp");
    // Well-formed JSON with a number where the document object belongs, so the refusal comes from
    // the content and not from the parser.
    WriteBytes(folder.Path("damaged.qxp"), "{\"document\": 1}");
    const std::vector<std::tuple<std::wstring, vela::DocumentLoadError, std::wstring>> cases = {
        {folder.Path("missing.qxp"), vela::DocumentLoadError::PathNotExist, L""},
        {vela::StringUtil::FromUtf8(loop), vela::DocumentLoadError::ModelLoadFailed, L"Too many levels"},
        {tooLong, vela::DocumentLoadError::ModelLoadFailed, L"File name too long"},
        {folder.Path("damaged.qxp"), vela::DocumentLoadError::FileDamaged, L"damaged"},
    };
    for (const auto& [file, error, cause] : cases)
    {
        // Cut to 80 characters to keep the trace of the very long name readable.
        SCOPED_TRACE(vela::StringUtil::ToUtf8(file).substr(0, 80));
        vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
        std::set<std::wstring> modules;
        EXPECT_EQ(nullptr, manager->LoadDocument(file, {}, loadError, nullptr, modules));
        EXPECT_EQ(error, loadError);
        // An empty expected cause is found in any text, so for the missing file the error code is
        // what counts.
        EXPECT_NE(std::wstring::npos, manager->GetLoadCalls().back().cause.find(cause))
            << vela::StringUtil::ToUtf8(manager->GetLoadCalls().back().cause);
    }
}

TEST_F(ProjectFileTest, ASaveStoppedAtAnyStepLeavesTheOldPairOrTheNewPairWhole)
{
    auto* manager = vela::DocumentManager::GetInstance();
    const std::wstring versionFile = folder.Path("house.qxp.data.version");
    // Saves the project and its version file in one call, as a pair. It also checks that a reason
    // is given exactly when the save fails.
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
    // The added element makes the new project differ from the old one, so the two can be told
    // apart on disk.
    newer->AddElement(vela::MakeOwner<vela::Element>());

    bool done = false;
    int steps = 0;
    // Lets the save go one step further each time, from none at all, until it completes. The bound
    // of 100 ends the loop if it never does.
    for (; !done && steps < 100; ++steps)
    {
        SCOPED_TRACE("steps allowed: " + std::to_string(steps));
        manager->failures.saveStepsAllowed = steps;
        done = saveWith(*newer, "new");
        if (done)
            EXPECT_EQ("new", ReadBytes(versionFile));
        else
        {
            // Both files are compared after each stopped save: a new project beside an old version
            // file, or the reverse, would be the mix this test forbids.
            EXPECT_EQ(oldProject, ReadBytes(path));
            EXPECT_EQ("old", ReadBytes(versionFile));
        }
        // Listed after failed and completed saves alike, so a temporary file left behind by either
        // shows up. The names are sorted because a directory is listed in no fixed order.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<std::string>{"house.qxp", "house.qxp.data.version", "house.qxp.lock"}), names);
    }
    EXPECT_TRUE(done);
    // The counter goes up once more after the pass that succeeds, so a value above 4 means at
    // least four passes that were stopped, with 0 to 3 steps allowed.
    EXPECT_LT(4, steps); // writes, flushes and renames of both files were each made to fail
    EXPECT_EQ(newer->ToJson(), vela::DocumentFile::Load(path)->ToJson());
}

/// An element kind that stores a number as it holds it, as a kind that forgot the rule would.
class RawNumberElement : public vela::Element
{
public:
    explicit RawNumberElement(double value) : value(value) {}
    std::string GetKind() const override { return "test::RawNumber"; }
    // Passes the number on unchecked, so the save itself has to refuse it. The JSON library writes
    // a number that is not finite as null, which would not read back as a number.
    void SaveFields(json& out) const override { out["value"] = value; }

private:
    double value;
};

/// A body of another implementation, which the platform's rule does not hold when it is made.
class FlatBody : public vela::IGraphicsBRepBody
{
public:
    const std::vector<vela::Vector3d>& GetProfile() const override { return profile; }
    // Zero breaks the rule that a height is positive. The profile below is an ordinary triangle,
    // so the height is what the save has to object to.
    double GetHeight() const override { return 0.0; }
    const vela::Matrix4d& GetTransform() const override { return transform; }
    // A copy is a FlatBody again, so the zero height survives if the body is cloned on its way
    // into the file.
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
        // A function and not an element, because each document takes over the element it is given.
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
             // The body is set directly on the instance's shape, so it reaches the document
             // without passing through the reading code that would refuse it.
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
        // The whole message is compared, with the id the document has just given out, so a wrong
        // element or any extra text fails.
        EXPECT_EQ("cannot store the document: element " + std::to_string(id.AsInt64()) + ": " + c.cause, why);
        EXPECT_EQ(before, ReadBytes(path));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Just the project and its lock file remain, so a refused save leaves no half-written file
        // behind.
        EXPECT_EQ((std::vector<std::string>{"house.qxp", "house.qxp.lock"}), names);
    }
}

TEST_F(ProjectFileTest, ASecondWriterIsRefusedWhileTheFirstHoldsTheFile)
{
    const std::string before = ReadBytes(path);
    // Made with the project's own path, and held to the end of the test. The second writer is in
    // the same process, so the lock must keep out another save there too.
    const vela::FileLock first(vela::StringUtil::ToUtf8(path));
    // Without a held lock the refusal below would say nothing about locking, so the test stops
    // here.
    ASSERT_TRUE(first.IsHeld());
    vela::DocumentFile::SaveOptions options;
    std::string why;
    EXPECT_FALSE(vela::DocumentFile::Save(*vela::Document::CreateProject(), path, options, why));
    EXPECT_NE(std::string::npos, why.find("in use")) << why;
    EXPECT_EQ(before, ReadBytes(path));
}
} // namespace
