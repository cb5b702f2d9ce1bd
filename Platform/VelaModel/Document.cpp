// The platform's document: elements, the category library and the registered document parts.
#include "VelaModel/Document.h"

#include "VelaModel/DocumentJournal.h"
#include "VelaModel/DocumentStorage.h"
#include "VelaModelInterface/IElementVisibilityFilterManager.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"
#include "VelaFoundation/TestControl.h"

#include <limits>
#include <stdexcept>

namespace vela
{
namespace
{
std::vector<Document::NewDocumentHook>& NewDocumentHooks()
{
    // Local to the function, so that static objects in other modules can register before this
    // file's own statics would be ready.
    static std::vector<Document::NewDocumentHook> hooks;
    return hooks;
}

std::vector<DocumentParts::Factory>& PartFactories()
{
    // Made on first use for the same reason as the hooks.
    static std::vector<DocumentParts::Factory> factories;
    return factories;
}

} // namespace

DocumentPart::~DocumentPart() = default;
void DocumentParts::Register(Factory factory)
{
    // Only documents constructed after this call get the part.
    PartFactories().push_back(std::move(factory));
}
const std::vector<DocumentParts::Factory>& DocumentParts::All()
{
    return PartFactories();
}

void Document::RegisterNewDocumentHook(NewDocumentHook hook)
{
    NewDocumentHooks().push_back(std::move(hook));
}

OwnerPtr<Document> Document::CreateProject()
{
    OwnerPtr<Document> document = MakeOwner<Document>(DocumentKind::Project);
    // Runs after the constructor, so hooks find the parts in place. A Document constructed
    // directly gets parts but no hooks.
    for (const auto& hook : NewDocumentHooks())
        hook(*document);
    return document;
}

OwnerPtr<Document> Document::CreateFamily()
{
    OwnerPtr<Document> document = MakeOwner<Document>(DocumentKind::Family);
    for (const auto& hook : NewDocumentHooks())
        hook(*document);
    return document;
}

Document::Document(DocumentKind kind) : kind(kind)
{
    // A factory may decline by returning null. Parts are made in registration order, so a factory
    // can find only the parts made before its own.
    for (const auto& factory : PartFactories())
        if (auto part = factory(*this))
            parts.push_back(std::move(part));
    // Looked up once, after all parts exist; the other managers are searched for at each request.
    regenerator = FindPart<IRegenerator>();
}

Document::~Document()
{
    // Parts may refer to elements; they go first.
    parts.clear();
    elements.Clear();
}

IElement* Document::GetElement(const ElementId& id)
{
    Element* found = elements.Find(id);
    // The caller may change the element through this pointer, so each open journal is told before
    // it is handed out. The const overload skips this.
    if (found && !journals.empty())
        for (DocumentJournal* journal : journals)
            journal->NoteElement(*found);
    return found;
}

const IElement* Document::GetElement(const ElementId& id) const
{
    return elements.Find(id);
}

void Document::SetModified(bool value)
{
    modified = value;
    // Counts calls, not changes. AddElement and DeleteElement set modified directly and so are not
    // counted.
    ++setModifiedCalls;
}

std::vector<IElement*> Document::GetAllElements()
{
    // Every pointer handed out allows changes, so all elements are noted beforehand.
    if (!journals.empty())
        JournalAllElements();
    std::vector<IElement*> all;
    all.reserve(elements.size());
    // Empty slots come back as null pointers.
    for (auto& [id, element] : elements)
        all.push_back(element.get());
    return all;
}

void Document::RecordCall(const std::wstring& call)
{
    if (testcontrol::IsCallRecording())
        callRecord.push_back(call);
}

std::vector<IElement*> Document::GetElementsByCategoryUid(const UniIdentity& category)
{
    // RecordCall tests the switch too; testing it here saves building the text when recording is
    // off.
    if (testcontrol::IsCallRecording())
        RecordCall(L"GetElementsByCategoryUid " + category.GetGuidString());
    // An element without basic information and an empty slot still sit in their category's list.
    std::vector<IElement*> found;
    for (auto& [id, element] : elements)
    {
        // An empty slot has no element to ask, so its category comes from emptySlotCategories. at
        // throws when the entry is missing, so every empty slot needs one there.
        const UniIdentity& listedUnder =
            element ? element->basicInformation.GetCategoryUid() : emptySlotCategories.at(id);
        if (listedUnder == category)
        {
            // Only matches are journaled, since no other element leaves this method.
            if (element && !journals.empty())
                JournalElement(id);
            // Adds a null pointer for a matching empty slot.
            found.push_back(element.get());
        }
    }
    return found;
}

IRegenerator* Document::GetRegenerator()
{
    // The failure switch hides the part without removing it, so clearing the switch brings it
    // back.
    return failures.noRegenerator ? nullptr : regenerator;
}

IGraphicsStyleManager* Document::GetGraphicsStyleManager()
{
    return failures.noStyleManager ? nullptr : FindPart<IGraphicsStyleManager>();
}

IGraphicsMaterialManager* Document::GetGraphicsMaterialManager()
{
    return failures.noMaterialManager ? nullptr : FindPart<IGraphicsMaterialManager>();
}

IElementVisibilityFilterManager* Document::GetElementVisibilityFilterManager()
{
    return failures.noFilterManager ? nullptr : FindPart<IElementVisibilityFilterManager>();
}

const IElementVisibilityFilterManager* Document::GetElementVisibilityFilterManager() const
{
    return failures.noFilterManager ? nullptr : FindPart<IElementVisibilityFilterManager>();
}

CategoryLibrary* Document::GetCategoryLibrary()
{
    if (failures.noCategoryLibrary)
        return nullptr;
    // Noted before the library is handed out, because the caller may change it through the
    // pointer.
    if (!journals.empty())
        JournalCategoryLibrary();
    return &categoryLibrary;
}

ElementId Document::AddElement(OwnerPtr<Element> element)
{
    // The last id stays unused, so that nextId never overflows.
    if (!element || nextId == std::numeric_limits<std::int64_t>::max())
        return ElementId::InvalidID;
    const ElementId id(nextId++);
    // Set before the indexes below question the element, so that it already knows its id and
    // document.
    element->id = id;
    element->document = this;
    // The name index is updated only once it exists; GetNameIndex picks up earlier elements when
    // it builds it.
    if (nameIndex)
        if (const IElementBasicInformation* information = element->GetBasicInformation())
            nameIndex->Add(information->GetCategoryUid(), information->GetName());
    // Each kind asked for so far tests the new element with its stored predicate.
    for (auto& [key, index] : kindIndex)
        if (index.accepts(element.get()))
            index.ids.insert(id);
    // Comes after the index updates, because the move leaves element empty.
    elements.Put(id, std::move(element));
    modified = true;
    return id;
}

bool Document::DeleteElement(const ElementId& id)
{
    // Set even when the id turns out to be unknown and the result is false.
    modified = true;
    if (journals.empty()) // else a rollback may put the slot back, under its category
        emptySlotCategories.erase(id);
    // A null slot means an unknown id. An empty slot gives a pointer to a null owner, hence the
    // separate test of *slot below.
    OwnerPtr<Element>* slot = elements.Slot(id);
    if (!slot)
        return false;
    if (nameIndex && *slot)
        if (const IElementBasicInformation* information = (*slot)->GetBasicInformation())
            nameIndex->Remove(information->GetCategoryUid(), information->GetName());
    // No predicate is needed: erasing an id that a kind does not hold changes nothing.
    for (auto& [key, index] : kindIndex)
        index.ids.erase(id);
    if (!journals.empty())
    {
        // Must come before the move below, because JournalElement finds the element through its
        // slot.
        JournalElement(id);
        for (DocumentJournal* journal : journals)
            journal->NoteDeletedElement(id);
        // Journals may point at the element, so ownership moves here instead of ending; Erase then
        // removes only an emptied slot.
        deletedInTransaction[id] = std::move(*slot);
    }
    elements.Erase(id);
    return true;
}

ElementNameIndex& Document::GetNameIndex()
{
    // Built on first request from the elements present; afterwards AddElement, DeleteElement and
    // OnNameChanged keep it in step. Elements without basic information are left out.
    if (!nameIndex)
    {
        nameIndex = std::make_unique<ElementNameIndex>();
        for (const auto& entry : elements)
            if (const IElementBasicInformation* information =
                    entry.second ? entry.second->GetBasicInformation() : nullptr)
                nameIndex->Add(information->GetCategoryUid(), information->GetName());
    }
    return *nameIndex;
}

std::vector<IElement*> Document::GetElementsOfKind(const std::string& key,
                                                   const std::function<bool(IElement*)>& accepts)
{
    auto place = kindIndex.find(key);
    // The key stands for the predicate: accepts is stored on the first call and ignored on later
    // calls with the same key. Two different tests must not share a key.
    if (place == kindIndex.end())
    {
        place = kindIndex.emplace(key, KindIndex{accepts, {}}).first;
        // Empty slots are left out, so the predicate is not given null here. Inserting at the end
        // is only a hint for speed.
        for (const auto& [id, element] : elements)
            if (element && accepts(element.get()))
                place->second.ids.insert(place->second.ids.end(), id);
    }
    std::vector<IElement*> found;
    found.reserve(place->second.ids.size());
    for (const ElementId& id : place->second.ids)
    {
        // Noted before the mutable pointer goes out, as in GetElement.
        if (!journals.empty())
            JournalElement(id);
        found.push_back(elements.Find(id));
    }
    return found;
}

void Document::OnNameChanged(const UniIdentity& oldCategory, const std::wstring& oldName,
                             const UniIdentity& newCategory, const std::wstring& newName)
{
    // Without an index nothing is lost, as a later build reads the current names.
    if (!nameIndex)
        return;
    // The caller must pass the category and name as they were indexed, or the old entry would stay
    // behind.
    nameIndex->Remove(oldCategory, oldName);
    nameIndex->Add(newCategory, newName);
}

ElementId Document::AddEmptyElementSlot(const UniIdentity& category)
{
    if (nextId == std::numeric_limits<std::int64_t>::max())
        return ElementId::InvalidID;
    const ElementId id(nextId++);
    // The slot takes an id but enters neither index, as it has no name and no kind. It also leaves
    // modified as it was.
    elements.Put(id, nullptr);
    // GetElementsByCategoryUid depends on this entry for as long as the slot is empty.
    emptySlotCategories[id] = category;
    return id;
}

nlohmann::json Document::ToJson() const
{
    // Starts as an array, so that a document without elements stores [] and not null.
    nlohmann::json elementsStored = nlohmann::json::array();
    DocumentStorage::ForEachElement(*this, [&](const nlohmann::json& entry) { elementsStored.push_back(entry); });
    return {{"categoryLibrary", DocumentStorage::SaveCategoryLibrary(*this)},
            {"elements", std::move(elementsStored)},
            {"kind", kind == DocumentKind::Project ? "project" : "family"},
            {"nextId", nextId},
            {"parts", DocumentStorage::SaveParts(*this)}};
}

void Document::FromJson(const nlohmann::json& stored)
{
    // The open transactions' journals point at the elements this would destroy.
    if (!journals.empty())
        throw std::logic_error("a document's whole state cannot be replaced inside a transaction");
    DocumentStorage::Load(*this, stored);
}

void Document::JournalElement(const ElementId& id) const
{
    // Unknown ids and empty slots have no element to note and are passed over.
    if (const Element* found = elements.Find(id))
        for (DocumentJournal* journal : journals)
            journal->NoteElement(*found);
}

void Document::JournalAllElements() const
{
    // Empty slots are skipped, because NoteElement takes a reference.
    for (const auto& [id, element] : elements)
        if (element)
            for (DocumentJournal* journal : journals)
                journal->NoteElement(*element);
}

void Document::JournalCategoryLibrary() const
{
    // Does nothing without open journals; nested transactions are each told.
    for (DocumentJournal* journal : journals)
        journal->NoteCategoryLibrary();
}

void Document::JournalPart(const DocumentPart& part) const
{
    for (DocumentJournal* journal : journals)
        journal->NotePart(part);
}
} // namespace vela
