// Identity of an element inside one document.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <cstdint>
#include <functional>

namespace vela
{
class VELA_API ElementId
{
public:
    constexpr ElementId() = default;
    // Explicit, so that a plain number is not taken for an id by accident.
    constexpr explicit ElementId(std::int64_t value) : value(value) {}

    static const ElementId InvalidID;

    // Zero is valid, and every negative value is invalid, not just the -1 of InvalidID. A
    // comparison with InvalidID is therefore narrower than this test.
    constexpr bool IsValid() const { return value >= 0; }
    constexpr std::int64_t AsInt64() const { return value; }

    friend constexpr bool operator==(const ElementId& a, const ElementId& b) { return a.value == b.value; }
    friend constexpr bool operator!=(const ElementId& a, const ElementId& b) { return a.value != b.value; }
    friend constexpr bool operator<(const ElementId& a, const ElementId& b) { return a.value < b.value; }

private:
    std::int64_t value = -1;
};
} // namespace vela

// Hashes the same number that operator== compares, so equal ids hash alike, as unordered
// containers need.
template <> struct std::hash<vela::ElementId>
{
    std::size_t operator()(const vela::ElementId& id) const noexcept { return std::hash<std::int64_t>()(id.AsInt64()); }
};
