// The 16-byte GUID in the Windows layout, and helpers to make, print and parse one.
#include "VelaDevService/Guid.h"

#include <uuid/uuid.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace
{
using Bytes = std::array<unsigned char, 16>;

// Converts GUIDs between a struct, whose first three fields are integers, and 16 bytes that hold
// those fields with the highest byte first, as libuuid does. Creating, naming and parsing let
// libuuid fill the bytes and then build the struct from them; ordering goes the other way and
// compares bytes. Printing formats the fields directly.
Bytes ToBytes(const GUID& g)
{
    return {static_cast<unsigned char>(g.Data1 >> 24),
            static_cast<unsigned char>(g.Data1 >> 16),
            static_cast<unsigned char>(g.Data1 >> 8),
            static_cast<unsigned char>(g.Data1),
            static_cast<unsigned char>(g.Data2 >> 8),
            static_cast<unsigned char>(g.Data2),
            static_cast<unsigned char>(g.Data3 >> 8),
            static_cast<unsigned char>(g.Data3),
            g.Data4[0],
            g.Data4[1],
            g.Data4[2],
            g.Data4[3],
            g.Data4[4],
            g.Data4[5],
            g.Data4[6],
            g.Data4[7]};
}

GUID FromBytes(const unsigned char* b)
{
    GUID g{};
    // Shifting, unlike a plain copy, gives the same value on machines of either byte order: bytes
    // 01 02 03 04 become 0x01020304.
    g.Data1 = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
    g.Data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
    g.Data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
    std::memcpy(g.Data4, b + 8, 8);
    return g;
}

// Namespace of the platform's name-based GUIDs (a fixed random UUID).
const uuid_t kNameNamespace = {0x5b, 0x1e, 0x8d, 0x52, 0x3a, 0x47, 0x4c, 0x1f,
                               0x9e, 0x0b, 0x6f, 0x21, 0xd4, 0x7a, 0x90, 0x33};
} // namespace

bool operator==(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}
bool operator<(const GUID& a, const GUID& b)
{
    // Arrays compare from the first byte on, and the highest byte comes first, so this is also the
    // numeric order of Data1, then Data2, Data3 and Data4.
    return ToBytes(a) < ToBytes(b);
}

namespace vela
{
const GUID& GuidUtils::GetInvalid()
{
    static const GUID invalid{};
    return invalid;
}

bool GuidUtils::IsValid(const GUID& guid)
{
    return !(guid == GetInvalid());
}

GUID GuidUtils::Create()
{
    uuid_t out;
    uuid_generate_random(out);
    return FromBytes(out);
}

GUID GuidUtils::FromName(const std::string& name)
{
    uuid_t out;
    // The result hangs on the namespace bytes as well as the name, so changing the constant would
    // change every GUID made from a name.
    uuid_generate_sha1(out, kNameNamespace, name.data(), name.size());
    return FromBytes(out);
}

std::wstring GuidUtils::ToString(const GUID& g)
{
    // The text takes 38 characters, 32 digits with 4 hyphens and 2 braces, and the terminator
    // makes 39.
    wchar_t text[40];
    std::swprintf(text, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1), unsigned(g.Data2),
                  unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return text;
}

std::optional<GUID> GuidUtils::FromString(const std::wstring& text)
{
    std::wstring body = text;
    // Braces are dropped only as a pair; text with just one fails the length test that follows.
    if (body.size() == 38 && body.front() == L'{' && body.back() == L'}')
        body = body.substr(1, 36);
    if (body.size() != 36)
        return std::nullopt;
    std::string narrow;
    for (wchar_t c : body)
    {
        // Checked before narrowing, because the cast would cut a character such as U+0141 down to
        // 0x41, the valid digit "A".
        if (c > 0x7f)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    uuid_t out;
    // The length is already right here; uuid_parse checks the hyphens and the hex digits.
    if (uuid_parse(narrow.c_str(), out) != 0)
        return std::nullopt;
    return FromBytes(out);
}
} // namespace vela
