// Parameter overriders stored at schema version 1 are read through the library's class-schema change.
#include "QxModelBase/QxSimplifiedParameterOverrider.h"
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace
{
using qx::QxSimplifiedParameterOverrider;

nlohmann::json Stored(unsigned version, nlohmann::json properties)
{
    // Each inner list is a pair that begins with a string, so the JSON library makes an object of
    // them and not an array of arrays.
    return {{"schemaVersion", version}, {"properties", std::move(properties)}};
}

// These are the only two properties of schema version 1. The tests copy this value and add the
// other two to get version 2.
const nlohmann::json Version1 = {{"ParameterName", "墙厚"}, {"OverridingValue", "240"}};

TEST(ClassSchemaChange, Version1IsReadWithTheTwoPropertiesAdded)
{
    QxSimplifiedParameterOverrider overrider;
    overrider.LoadFields(Stored(1, Version1));
    // The version reported is the one that was read, so it remains 1 even though the values are
    // already in the current form.
    EXPECT_EQ(1u, overrider.GetStoredSchemaVersion());
    EXPECT_EQ(L"墙厚", overrider.GetParameterName());
    EXPECT_EQ(L"240", overrider.GetOverridingValue());
    // Version 1 has no such properties, so the schema change supplies them: false here and the
    // all-zero GUID below.
    EXPECT_FALSE(overrider.GetOverridingShouldGetValidator());
    EXPECT_EQ(vela::GuidUtils::GetInvalid(), overrider.GetOverridedValidator());
    nlohmann::json saved;
    overrider.SaveFields(saved);
    // Saving writes version 2 with all four properties, whatever version was loaded. A file read
    // at version 1 is thus stored in the new form from the next save on.
    EXPECT_EQ(Stored(2, {{"ParameterName", "墙厚"},
                         {"OverridingValue", "240"},
                         {"OverridingShouldGetValidator", false},
                         {"OverridedValidator", "{00000000-0000-0000-0000-000000000000}"}}),
              saved);
}

TEST(ClassSchemaChange, Version2IsReadAsItIsAndANewOverriderIsCurrent)
{
    nlohmann::json properties = Version1;
    // Both added properties get values other than those the schema change fills in, so a version 2
    // overrider wrongly put through that change would be noticed.
    properties["OverridingShouldGetValidator"] = true;
    properties["OverridedValidator"] = "{0E1D2C3B-4A59-4687-9584-A3B2C1D0E9F8}";
    QxSimplifiedParameterOverrider overrider;
    overrider.LoadFields(Stored(2, properties));
    EXPECT_EQ(2u, overrider.GetStoredSchemaVersion());
    EXPECT_TRUE(overrider.GetOverridingShouldGetValidator());
    EXPECT_EQ(L"{0E1D2C3B-4A59-4687-9584-A3B2C1D0E9F8}", vela::GuidUtils::ToString(overrider.GetOverridedValidator()));
    nlohmann::json saved;
    overrider.SaveFields(saved);
    EXPECT_EQ(Stored(2, properties), saved);
    // An overrider built from a name and a value has not been loaded, and it counts as being at
    // the current version.
    EXPECT_EQ(QxSimplifiedParameterOverrider::CurrentSchemaVersion,
              QxSimplifiedParameterOverrider(L"p", L"v").GetStoredSchemaVersion());
}

TEST(ClassSchemaChange, MalformedOverridersAreRefused)
{
    // This is a complete version 2 set, so the cases made from it are wrong in one respect only,
    // and the refusal can be put down to that.
    nlohmann::json current = Version1;
    current["OverridingShouldGetValidator"] = false;
    current["OverridedValidator"] = "{00000000-0000-0000-0000-000000000000}";
    // The properties are taken by value, so each case changes a copy and the shared sets stay
    // intact for the others.
    auto with = [](nlohmann::json properties, const char* key, nlohmann::json value)
    {
        properties[key] = std::move(value);
        return properties;
    };
    auto without = [](nlohmann::json properties, const char* key)
    {
        properties.erase(key);
        return properties;
    };
    // The check is strict both ways: a version 1 overrider with an added property is refused, not
    // overwritten with the default, and a version 2 overrider lacking one is refused, not
    // completed.
    const struct
    {
        const char* name;
        nlohmann::json stored;
    } cases[] = {
        {"schema version 0", Stored(0, Version1)},
        {"schema version 3", Stored(3, current)},
        {"schema version as a text", {{"schemaVersion", "1"}, {"properties", Version1}}},
        {"no schema version", {{"properties", Version1}}},
        {"properties not an object", {{"schemaVersion", 1}, {"properties", nlohmann::json::array()}}},
        {"version 1 holding an added property", Stored(1, with(Version1, "OverridingShouldGetValidator", false))},
        {"version 1 missing a property", Stored(1, without(Version1, "OverridingValue"))},
        {"version 2 missing an added property", Stored(2, without(current, "OverridedValidator"))},
        {"a property of no schema", Stored(2, with(current, "Other", 1))},
        {"yes/no as a number", Stored(2, with(current, "OverridingShouldGetValidator", 1))},
        {"validator not a GUID", Stored(2, with(current, "OverridedValidator", "none"))},
        {"name not a text", Stored(1, with(Version1, "ParameterName", 5))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new overrider is used for each case, so nothing left by a refused load reaches the
        // next. Any exception counts, as its type is not part of what is checked.
        QxSimplifiedParameterOverrider overrider;
        EXPECT_ANY_THROW(overrider.LoadFields(c.stored));
    }
}

class OverriderFileTest : public qxtest::PlatformTest
{
protected:
    /// Opens a project file whose one overrider is stored with these fields; the load error, and its cause.
    std::pair<vela::DocumentLoadError, std::wstring> Open(const nlohmann::json& fields)
    {
        auto* manager = vela::DocumentManager::GetInstance();
        vela::OwnerPtr<vela::Document> document = manager->CreateDocument(vela::DocumentKind::Project);
        // The file is first saved normally with a valid overrider, and then only its fields are
        // replaced in the JSON. The rest of the file is therefore as the library wrote it and
        // cannot be the reason for a refusal.
        document->AddElement(vela::MakeOwner<QxSimplifiedParameterOverrider>(L"墙厚", L"240"));
        const std::wstring path = folder.Path("overrider.qxp");
        EXPECT_TRUE(vela::DocumentFile::Save(*document, path));
        // The stream is a temporary that closes at the end of this statement, before the same file
        // is written again below.
        nlohmann::json file = nlohmann::json::parse(std::ifstream(folder.Root() / "overrider.qxp"));
        for (nlohmann::json& element : file.at("document").at("elements"))
            if (element.at("kind") == "qx::QxSimplifiedParameterOverrider")
                element["fields"] = fields;
        folder.Write("overrider.qxp", file.dump());

        vela::DocumentLoadError error = vela::DocumentLoadError::NoError;
        std::set<std::wstring> modules;
        // A document that did open is closed again, because the next call loads from the same
        // path.
        if (vela::IDocument* opened = manager->LoadDocument(path, {}, error, nullptr, modules))
            manager->CloseDocument(opened);
        // The cause is read from the last recorded load, which is the one just made.
        return {error, manager->GetLoadCalls().back().cause};
    }

    qxtest::TemporaryFolder folder;
};

TEST_F(OverriderFileTest, AnUnknownKeyIsRefusedAlikeAtEitherSchemaVersion)
{
    nlohmann::json version2 = Version1;
    version2["OverridingShouldGetValidator"] = false;
    version2["OverridedValidator"] = "{00000000-0000-0000-0000-000000000000}";
    auto withJunk = [](nlohmann::json object)
    {
        object["junk"] = 123;
        return object;
    };
    // Each kind of misplaced key is tried at both versions, since version 1 passes through the
    // schema change and could otherwise be judged differently from version 2.
    const struct
    {
        const char* where;
        nlohmann::json atVersion1;
        nlohmann::json atVersion2;
    } cases[] = {
        {"beside the properties", withJunk(Stored(1, Version1)), withJunk(Stored(2, version2))},
        {"among the properties", Stored(1, withJunk(Version1)), Stored(2, withJunk(version2))},
    };
    // Both unaltered forms must load first; otherwise the refusals below would not prove that the
    // extra key is to blame.
    EXPECT_EQ(vela::DocumentLoadError::NoError, Open(Stored(1, Version1)).first);
    EXPECT_EQ(vela::DocumentLoadError::NoError, Open(Stored(2, version2)).first);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        const auto [error1, cause1] = Open(c.atVersion1);
        const auto [error2, cause2] = Open(c.atVersion2);
        EXPECT_EQ(vela::DocumentLoadError::FileDamaged, error1);
        EXPECT_EQ(vela::DocumentLoadError::FileDamaged, error2);
        // The causes must be equal to the letter, so the message does not depend on the version,
        // and it must name the offending key.
        EXPECT_EQ(cause2, cause1);
        EXPECT_NE(std::wstring::npos, cause1.find(L"junk")) << vela::StringUtil::ToUtf8(cause1);
    }
}
} // namespace
