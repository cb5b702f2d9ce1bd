// An index from identity to the slot of an array that holds the identities, in one array that a copy takes as it is.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace vela
{
/// Open addressing with linear probing, never more than half full. A bucket holds a slot and 32 bits of the
/// identity's hash; the identities stay in the owner's array, read through keyAt(slot) only when those bits match.
class UidIndex
{
public:
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = ~Slot{0};

    UidIndex();

    std::size_t Size() const { return count; }

    template <class KeyAt> Slot Find(const UniIdentity& uid, const KeyAt& keyAt) const
    {
        const std::uint32_t tag = TagOf(uid);
        for (std::size_t at = HomeOf(tag);; at = (at + 1) & Mask())
        {
            const Bucket& bucket = buckets[at];
            if (bucket.slot == kNoSlot)
                return kNoSlot;
            if (bucket.tag == tag && std::memcmp(&keyAt(bucket.slot).GetGuid(), &uid.GetGuid(), sizeof(GUID)) == 0)
                return bucket.slot;
        }
    }

    /// The identity must not be in the index yet.
    void Insert(const UniIdentity& uid, Slot slot);
    /// Takes out the entry of a slot that the index holds under that identity.
    void Erase(const UniIdentity& uid, Slot slot);
    /// Erase, for an owner that closes the gap in its array: every slot above the erased one moves down by one.
    void EraseAndCloseUp(const UniIdentity& uid, Slot slot);

private:
    struct Bucket
    {
        std::uint32_t tag = 0;
        Slot slot = kNoSlot;
    };

    static std::uint32_t TagOf(const UniIdentity& uid);
    std::size_t HomeOf(std::uint32_t tag) const { return tag >> shift; }
    std::size_t Mask() const { return buckets.size() - 1; }
    void Place(const Bucket& entry);
    void Grow();

    std::vector<Bucket> buckets; // a power of two of them
    unsigned shift;              // 32 less the bits of a bucket's position
    std::size_t count = 0;
};
} // namespace vela
