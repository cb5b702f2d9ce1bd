// A document's elements by id, in order and hashed.
#include "VelaModel/ElementTable.h"

namespace vela
{
// Keeps an ordered map and a hash index holding the same ids: both adding methods go through
// Insert, which indexes the new empty slot's address before an element moves in.
std::pair<ElementTable::Slots::iterator, bool> ElementTable::Insert(const ElementId& id)
{
    const auto placed = slots.try_emplace(id);
    if (placed.second)
        try
        {
            index.emplace(id, &placed.first->second);
        }
        catch (...)
        {
            // Without this the id would stay in slots while Slot and Find answer null for it.
            slots.erase(placed.first);
            throw;
        }
    return placed;
}

void ElementTable::Put(const ElementId& id, OwnerPtr<Element> element)
{
    Insert(id).first->second = std::move(element);
}

bool ElementTable::Add(const ElementId& id, OwnerPtr<Element>& element)
{
    const auto [slot, added] = Insert(id);
    if (added)
        slot->second = std::move(element);
    return added;
}

void ElementTable::Erase(const ElementId& id)
{
    if (slots.erase(id))
        index.erase(id);
}

void ElementTable::EraseFrom(const ElementId& first)
{
    // The key is read for the index before its slot goes.
    for (auto slot = slots.lower_bound(first); slot != slots.end(); slot = slots.erase(slot))
        index.erase(slot->first);
}

void ElementTable::Clear()
{
    index.clear();
    slots.clear();
}
} // namespace vela
