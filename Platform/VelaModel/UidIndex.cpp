// An index from identity to the slot of an array that holds the identities, in one array that a copy takes as it is.
#include "VelaModel/UidIndex.h"

#include <functional>

namespace vela
{
namespace
{
constexpr unsigned kFirstBits = 4;
} // namespace

UidIndex::UidIndex() : buckets(std::size_t{1} << kFirstBits), shift(32 - kFirstBits) {}

std::uint32_t UidIndex::TagOf(const UniIdentity& uid)
{
    // The high bits of a Fibonacci product depend on every bit of the hash, and the position is taken from them.
    const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<UniIdentity>()(uid)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::uint32_t>(mixed >> 32);
}

void UidIndex::Place(const Bucket& entry)
{
    std::size_t at = HomeOf(entry.tag);
    while (buckets[at].slot != kNoSlot)
        at = (at + 1) & Mask();
    buckets[at] = entry;
}

void UidIndex::Grow()
{
    std::vector<Bucket> old(buckets.size() * 2);
    old.swap(buckets);
    --shift;
    for (const Bucket& entry : old)
        if (entry.slot != kNoSlot)
            Place(entry);
}

void UidIndex::Insert(const UniIdentity& uid, Slot slot)
{
    if ((count + 1) * 2 > buckets.size())
        Grow();
    Place({TagOf(uid), slot});
    ++count;
}

void UidIndex::Erase(const UniIdentity& uid, Slot slot)
{
    std::size_t hole = HomeOf(TagOf(uid));
    while (buckets[hole].slot != slot)
        hole = (hole + 1) & Mask();
    // Later entries of the run move back into the hole when it lies between their home and where they sit, so
    // that no search stops short at it.
    for (std::size_t next = (hole + 1) & Mask(); buckets[next].slot != kNoSlot; next = (next + 1) & Mask())
    {
        const std::size_t home = HomeOf(buckets[next].tag);
        if (((next - home) & Mask()) >= ((next - hole) & Mask()))
        {
            buckets[hole] = buckets[next];
            hole = next;
        }
    }
    buckets[hole] = Bucket();
    --count;
}

void UidIndex::EraseAndCloseUp(const UniIdentity& uid, Slot slot)
{
    Erase(uid, slot);
    for (Bucket& bucket : buckets)
        if (bucket.slot != kNoSlot && bucket.slot > slot)
            --bucket.slot;
}
} // namespace vela
