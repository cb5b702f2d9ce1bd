// Registrations kept across the reset between tests: only what a test added after loading is dropped.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace vela
{
/// Called from a manager's reset: the first call takes the entries held then as the load-time ones, and
/// every call drops the entries added after them.
template <class T> void DropEntriesAddedAfterLoad(std::vector<T>& entries, std::optional<std::size_t>& loadedCount)
{
    if (!loadedCount)
        loadedCount = entries.size();
    if (entries.size() > *loadedCount)
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*loadedCount), entries.end());
}
} // namespace vela
