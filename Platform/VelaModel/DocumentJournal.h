// What one open transaction keeps to put a document back: each touched object's state before its first change.
#pragma once

#include "VelaModel/Document.h"
#include "VelaModel/DocumentStorage.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <map>
#include <vector>

namespace vela
{
/// Registered with the document while it lives. The document reports every object it hands out for change
/// (elements, the category library, parts) and every element it deletes; the journal keeps the state of each
/// the first time. A rollback restores those states in place, so that elements keep their addresses, takes out
/// the elements added since, and puts the deleted ones back where they were.
class DocumentJournal
{
public:
    explicit DocumentJournal(Document& document);
    DocumentJournal(const DocumentJournal&) = delete;
    DocumentJournal& operator=(const DocumentJournal&) = delete;
    ~DocumentJournal();

    /// Puts the document back as it was when the journal opened; false when a kept state could not be read
    /// back (the rest is restored all the same).
    bool Rollback(std::string& error);

    void NoteElement(const Element& element);
    void NoteDeletedElement(const ElementId& id);
    void NoteCategoryLibrary();
    void NotePart(const DocumentPart& part);

private:
    Document& document;
    std::int64_t nextIdAtOpen;
    std::size_t elementCountAtOpen;
    // Ordered maps: a transaction touches few objects, and an empty map costs no allocation.
    // An element the journal holds stays alive while it is open: deleted ones wait in the document.
    std::map<std::int64_t, std::pair<Element*, DocumentStorage::ElementState>> elementStates;
    std::vector<ElementId> deleted;
    std::optional<nlohmann::json> categoryLibrary;
    std::map<const DocumentPart*, nlohmann::json> partStates;
};
} // namespace vela
