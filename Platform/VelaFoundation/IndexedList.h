// An ordered list of values with a hash index beside it, so that lookups and removals need no scan.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace vela
{
/// Keeps the order of insertion and allows equal entries. "First" is the earliest entry in list order.
/// Items() gives the entries as one vector; it is kept up to date on appends and rebuilt on the first call
/// after an insertion in the middle or a removal.
template <class T, class Hash = std::hash<T>> class IndexedList
{
public:
    IndexedList() = default;
    IndexedList(const IndexedList& other)
    {
        for (const T& entry : other.entries)
            PushBack(entry);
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
    IndexedList(IndexedList&&) = default;
    IndexedList& operator=(IndexedList&&) = default;

    bool Contains(const T& value) const { return index.count(value) != 0; }
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    void PushBack(const T& value)
    {
        index[value].push_back(entries.insert(entries.end(), value));
        if (!stale)
            items.push_back(value);
    }

    /// Puts the value after the first entry equal to `after`, or at the end when no entry is.
    void InsertAfter(const T& after, const T& value)
    {
        const auto found = index.find(after);
        if (found == index.end())
        {
            PushBack(value);
            return;
        }
        const Position next = std::next(First(found->second));
        if (next == entries.end())
        {
            PushBack(value);
            return;
        }
        index[value].push_back(entries.insert(next, value));
        stale = true;
    }

    /// Takes out the first entry equal to the value; false when there is none.
    bool EraseFirst(const T& value)
    {
        const auto found = index.find(value);
        if (found == index.end())
            return false;
        auto& positions = found->second;
        const Position first = First(positions);
        positions.erase(std::find(positions.begin(), positions.end(), first));
        if (positions.empty())
            index.erase(found);
        entries.erase(first);
        stale = true;
        return true;
    }

    void Clear()
    {
        entries.clear();
        index.clear();
        items.clear();
        stale = false;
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
    using Position = typename std::list<T>::iterator;

    // Equal entries are rare: only then is the list walked to find which comes first.
    Position First(const std::vector<Position>& positions)
    {
        if (positions.size() == 1)
            return positions.front();
        for (auto it = entries.begin();; ++it)
            if (std::find(positions.begin(), positions.end(), it) != positions.end())
                return it;
    }

    std::list<T> entries;
    std::unordered_map<T, std::vector<Position>, Hash> index;
    mutable std::vector<T> items;
    mutable bool stale = false;
};
} // namespace vela
