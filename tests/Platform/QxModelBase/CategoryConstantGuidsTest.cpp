// Every category constant's GUID, derived again from its class and name with libuuid.
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaDevService/StringUtil.h"

#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <array>
#include <cstdint>

namespace
{
// The platform's namespace for name-based GUIDs, written out here so that the test does not reuse the code it checks.
const uuid_t kNameNamespace = {0x5b, 0x1e, 0x8d, 0x52, 0x3a, 0x47, 0x4c, 0x1f,
                               0x9e, 0x0b, 0x6f, 0x21, 0xd4, 0x7a, 0x90, 0x33};

std::array<std::uint8_t, 16> DerivedBytes(const std::string& qualifiedName)
{
    uuid_t out;
    uuid_generate_sha1(out, kNameNamespace, qualifiedName.data(), qualifiedName.size());
    std::array<std::uint8_t, 16> bytes{};
    std::copy(out, out + 16, bytes.begin());
    return bytes;
}

// The GUID's fields in the big-endian order of the UUID text form.
std::array<std::uint8_t, 16> BytesOf(const GUID& g)
{
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(g.Data1 >> (24 - 8 * i));
    bytes[4] = static_cast<std::uint8_t>(g.Data2 >> 8);
    bytes[5] = static_cast<std::uint8_t>(g.Data2);
    bytes[6] = static_cast<std::uint8_t>(g.Data3 >> 8);
    bytes[7] = static_cast<std::uint8_t>(g.Data3);
    std::copy(g.Data4, g.Data4 + 8, bytes.begin() + 8);
    return bytes;
}
} // namespace

TEST(CategoryConstantGuids, EachIsTheNameBasedGuidOfItsQualifiedName)
{
    const auto& entries = qx::CategoryIdentityNames::All();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries)
    {
        const std::string qualified =
            vela::StringUtil::ToUtf8(entry.className) + "::" + vela::StringUtil::ToUtf8(entry.name);
        SCOPED_TRACE(qualified);
        EXPECT_EQ(DerivedBytes(qualified), BytesOf(entry.identity->GetGuid()));
    }
}
