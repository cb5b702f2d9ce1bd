// Identity of a category or of an element implementation, holding a GUID.
#pragma once

#include "VelaDevService/Guid.h"
#include "VelaFoundation/VelaExport.h"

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
