// A document's elements by id: in id order for walks and saves, with a hash index beside it for lookups.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModel/Element.h"

#include <map>
#include <utility>
#include <unordered_map>

namespace vela
{
/// A slot may hold no element (an empty slot still has its id). The index points at the ordered map's entries,
/// which stay where they are until erased, so it changes only when an id comes or goes.
class ElementTable
{
public:
    using Slots = std::map<ElementId, OwnerPtr<Element>>;

    ElementTable() = default;
    ElementTable(const ElementTable&) = delete;
    ElementTable& operator=(const ElementTable&) = delete;

    /// The slot of an id, or null when the table does not hold the id.
    OwnerPtr<Element>* Slot(const ElementId& id) const
    {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    }
    Element* Find(const ElementId& id) const
    {
        OwnerPtr<Element>* slot = Slot(id);
        return slot ? slot->get() : nullptr;
    }

    /// Fills the slot of the id, adding it when absent; an element already there is destroyed.
    void Put(const ElementId& id, OwnerPtr<Element> element);
    /// Adds the id with its element; false, leaving the element with the caller, when the id is held.
    bool Add(const ElementId& id, OwnerPtr<Element>& element);
    void Erase(const ElementId& id);
    /// Erases every id from `first` on.
    void EraseFrom(const ElementId& first);
    void Clear();

    std::size_t size() const { return slots.size(); }
    bool empty() const { return slots.empty(); }
    Slots::iterator begin() { return slots.begin(); }
    Slots::iterator end() { return slots.end(); }
    Slots::const_iterator begin() const { return slots.begin(); }
    Slots::const_iterator end() const { return slots.end(); }

private:
    /// The id's entry, added empty (and indexed) when absent; true when added.
    std::pair<Slots::iterator, bool> Insert(const ElementId& id);

    Slots slots;
    std::unordered_map<ElementId, OwnerPtr<Element>*> index;
};
} // namespace vela
