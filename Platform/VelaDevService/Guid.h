// The 16-byte GUID in the Windows layout, and helpers to make, print and parse one.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <cstdint>
#include <optional>
#include <string>

struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

VELA_API bool operator==(const GUID& a, const GUID& b);
inline bool operator!=(const GUID& a, const GUID& b)
{
    return !(a == b);
}
/// A total order on the 16 bytes.
VELA_API bool operator<(const GUID& a, const GUID& b);

namespace vela
{
class VELA_API GuidUtils
{
public:
    /// The all-zero GUID.
    static const GUID& GetInvalid();
    static bool IsValid(const GUID& guid);
    /// A random (version 4) GUID.
    static GUID Create();
    /// A name-based (version 5) GUID: the same name gives the same GUID on every machine.
    static GUID FromName(const std::string& name);
    /// Registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    static std::wstring ToString(const GUID& guid);
    /// Reads the registry text form, with or without braces; nothing for any other text.
    static std::optional<GUID> FromString(const std::wstring& text);
};
} // namespace vela
