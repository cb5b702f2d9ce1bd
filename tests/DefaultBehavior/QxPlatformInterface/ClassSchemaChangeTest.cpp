// Parameter overriders stored at schema version 1 are read through the library's class-schema change.
#include "QxModelBase/QxSimplifiedParameterOverrider.h"
#include "Support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace
{
using qx::QxSimplifiedParameterOverrider;

nlohmann::json Stored(unsigned version, nlohmann::json properties)
{
    return {{"schemaVersion", version}, {"properties", std::move(properties)}};
}

const nlohmann::json Version1 = {{"ParameterName", "墙厚"}, {"OverridingValue", "240"}};

TEST(ClassSchemaChange, Version1IsReadWithTheTwoPropertiesAdded)
{
    QxSimplifiedParameterOverrider overrider;
    overrider.LoadFields(Stored(1, Version1));
    EXPECT_EQ(1u, overrider.GetStoredSchemaVersion());
    EXPECT_EQ(L"墙厚", overrider.GetParameterName());
    EXPECT_EQ(L"240", overrider.GetOverridingValue());
    EXPECT_FALSE(overrider.GetOverridingShouldGetValidator());
    EXPECT_EQ(vela::GuidUtils::GetInvalid(), overrider.GetOverridedValidator());
    nlohmann::json saved;
    overrider.SaveFields(saved);
    EXPECT_EQ(Stored(2, {{"ParameterName", "墙厚"},
                         {"OverridingValue", "240"},
                         {"OverridingShouldGetValidator", false},
                         {"OverridedValidator", "{00000000-0000-0000-0000-000000000000}"}}),
              saved);
}

TEST(ClassSchemaChange, Version2IsReadAsItIsAndANewOverriderIsCurrent)
{
    nlohmann::json properties = Version1;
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
    EXPECT_EQ(QxSimplifiedParameterOverrider::CurrentSchemaVersion,
              QxSimplifiedParameterOverrider(L"p", L"v").GetStoredSchemaVersion());
}

TEST(ClassSchemaChange, MalformedOverridersAreRefused)
{
    nlohmann::json current = Version1;
    current["OverridingShouldGetValidator"] = false;
    current["OverridedValidator"] = "{00000000-0000-0000-0000-000000000000}";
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
        QxSimplifiedParameterOverrider overrider;
        EXPECT_ANY_THROW(overrider.LoadFields(c.stored));
    }
}
} // namespace
