// Identity of a category or of an element implementation, holding a GUID.
#pragma once

#include "VelaDevService/Guid.h"
#include "VelaFoundation/VelaExport.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace vela
{
class VELA_API UniIdentity
{
public:
    constexpr UniIdentity() : guid{} {}
    constexpr explicit UniIdentity(const GUID& guid) : guid(guid) {}

    /// A new identity with a random GUID.
    static UniIdentity Create();

    /// False for the default, all-zero identity.
    bool IsValid() const;
    const GUID& GetGuid() const { return guid; }
    bool HasSameValue(const UniIdentity& other) const;
    /// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    std::wstring GetGuidString() const;

    friend VELA_API bool operator==(const UniIdentity& a, const UniIdentity& b);
    friend bool operator!=(const UniIdentity& a, const UniIdentity& b) { return !(a == b); }
    /// A total order on the 16 bytes of the GUID.
    friend VELA_API bool operator<(const UniIdentity& a, const UniIdentity& b);

private:
    GUID guid;
};
} // namespace vela

/// Hashes the GUID's 16 bytes, so that identities can key unordered containers.
template <> struct std::hash<vela::UniIdentity>
{
    std::size_t operator()(const vela::UniIdentity& identity) const noexcept
    {
        std::uint64_t halves[2];
        static_assert(sizeof(halves) == sizeof(GUID), "a GUID is 16 bytes");
        std::memcpy(halves, &identity.GetGuid(), sizeof(halves));
        return std::hash<std::uint64_t>()(halves[0] ^ (halves[1] * 0x9E3779B97F4A7C15ULL));
    }
};
