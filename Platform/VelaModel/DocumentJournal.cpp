// What one open transaction keeps to put a document back: each touched object's state before its first change.
#include "VelaModel/DocumentJournal.h"

#include "VelaModel/DocumentStorage.h"

#include <algorithm>

namespace vela
{
// Everything with an id below nextIdAtOpen existed before this journal, and everything from it on
// was added since. The note methods and Rollback both split elements by that one number.
DocumentJournal::DocumentJournal(Document& document)
    : document(document), nextIdAtOpen(document.nextId), elementCountAtOpen(document.elements.size())
{
    document.journals.push_back(this);
}

// Deleted elements are destroyed only when the last open journal goes, because any journal still
// open may yet have to put them back.
DocumentJournal::~DocumentJournal()
{
    auto& journals = document.journals;
    journals.erase(std::remove(journals.begin(), journals.end(), this), journals.end());
    if (journals.empty())
        document.deletedInTransaction.clear();
}

void DocumentJournal::NoteElement(const Element& element)
{
    const ElementId id = element.GetElementId();
    // An element added since the journal opened needs no kept state, since a rollback removes it
    // whole. With nextIdAtOpen 40, element 39 is kept and element 40 is skipped.
    if (id.AsInt64() >= nextIdAtOpen)
        return;
    // One search serves both as the lookup and as the insertion hint. An entry already there
    // stays, so the state from before the first change is the one restored.
    const auto place = elementStates.lower_bound(id.AsInt64());
    if (place == elementStates.end() || place->first != id.AsInt64())
        elementStates.emplace_hint(
            place, id.AsInt64(), std::make_pair(const_cast<Element*>(&element), DocumentStorage::KeepElement(element)));
}

void DocumentJournal::NoteDeletedElement(const ElementId& id)
{
    if (id.AsInt64() < nextIdAtOpen)
        deleted.push_back(id);
}

void DocumentJournal::NoteCategoryLibrary()
{
    if (!categoryLibrary)
        categoryLibrary = DocumentStorage::SaveCategoryLibrary(document);
}

void DocumentJournal::NotePart(const DocumentPart& part)
{
    const auto place = partStates.lower_bound(&part);
    if (place == partStates.end() || place->first != &part)
        partStates.emplace_hint(place, &part, DocumentStorage::SavePart(part));
}

bool DocumentJournal::Rollback(std::string& error)
{
    auto& elements = document.elements;
    // Deleted elements must be back in place before the states below are restored, since
    // elementStates holds plain pointers that may lead to them.
    if (document.nextId != nextIdAtOpen) // ids only grow, so the added elements are those from nextIdAtOpen on
        elements.EraseFrom(ElementId(nextIdAtOpen));
    for (const ElementId& id : deleted)
    {
        const auto kept = document.deletedInTransaction.find(id);
        if (kept != document.deletedInTransaction.end())
        {
            elements.Put(id, std::move(kept->second));
            document.deletedInTransaction.erase(kept);
        }
    }
    bool whole = true;
    // Each restore is caught by itself, so one unreadable state does not stop the rest. After
    // several failures, error holds the text of the last one.
    const auto restore = [&](const auto& action)
    {
        try
        {
            action();
        }
        catch (const std::exception& failure)
        {
            whole = false;
            error = failure.what();
        }
    };
    for (const auto& kept : elementStates)
        restore([&] { DocumentStorage::RestoreElement(*kept.second.first, kept.second.second); });
    if (categoryLibrary)
        restore([&] { DocumentStorage::RestoreCategoryLibrary(document, *categoryLibrary); });
    // The walk goes over the document's parts because the journal holds only const pointers, which
    // Load cannot be called on.
    for (const auto& part : document.parts)
    {
        const auto found = partStates.find(part.get());
        if (found != partStates.end())
            restore([&] { part->Load(found->second); });
    }
    document.nextId = nextIdAtOpen;
    document.kindIndex.clear(); // the elements came and went behind it
    if (!elementStates.empty() || !deleted.empty() || elements.size() != elementCountAtOpen)
        document.nameIndex.reset(); // built again on first use
    return whole;
}
} // namespace vela
