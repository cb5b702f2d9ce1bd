// An ordered list of distinct values with a hash index beside it, so that lookups and removals need no scan.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace vela
{
/// Keeps the order of insertion. Items() gives the entries as one vector, valid until the list next changes;
/// it is kept up to date on appends and rebuilt on the first call after a removal.
template <class T, class Hash = std::hash<T>> class IndexedList
{
public:
    IndexedList() = default;
    IndexedList(const IndexedList& other) : entries(other.entries), items(other.entries.begin(), other.entries.end())
    {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            index.emplace(*entry, entry);
    }
    IndexedList& operator=(const IndexedList& other)
    {
        if (this != &other)
        {
            IndexedList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    IndexedList(IndexedList&&) noexcept = default;
    IndexedList& operator=(IndexedList&&) noexcept = default;

    bool Contains(const T& value) const { return index.count(value) != 0; }
    std::size_t Size() const { return entries.size(); }

    /// Appends the value; false, changing nothing, when the list holds it already.
    bool PushBack(const T& value)
    {
        const auto [entry, added] = index.emplace(value, entries.end());
        if (!added)
            return false;
        entry->second = entries.insert(entries.end(), value);
        if (!stale)
            items.push_back(value);
        return true;
    }

    /// False when the list does not hold the value.
    bool Erase(const T& value)
    {
        const auto found = index.find(value);
        if (found == index.end())
            return false;
        entries.erase(found->second);
        index.erase(found);
        stale = true;
        return true;
    }

    const std::vector<T>& Items() const
    {
        if (stale)
        {
            items.assign(entries.begin(), entries.end());
            stale = false;
        }
        return items;
    }

private:
    std::list<T> entries;
    std::unordered_map<T, typename std::list<T>::iterator, Hash> index;
    mutable std::vector<T> items;
    mutable bool stale = false;
};
} // namespace vela
