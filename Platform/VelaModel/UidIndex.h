// The uid tree's index from identity to the slot of its node, kept in one flat table.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <absl/container/flat_hash_map.h>

#include <cstdint>
#include <functional>

namespace vela
{
/// A flat table rather than a node per entry: lookups touch one or two cache lines, and a copy copies arrays.
class UidIndex
{
public:
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = ~Slot{0};

    std::size_t Size() const { return slots.size(); }

    Slot Find(const UniIdentity& uid) const
    {
        const auto found = slots.find(uid);
        return found == slots.end() ? kNoSlot : found->second;
    }

    /// The identity must not be in the index yet.
    void Insert(const UniIdentity& uid, Slot slot) { slots.emplace(uid, slot); }
    void Erase(const UniIdentity& uid) { slots.erase(uid); }

private:
    absl::flat_hash_map<UniIdentity, Slot, std::hash<UniIdentity>> slots;
};
} // namespace vela
