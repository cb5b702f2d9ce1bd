// The platform's document: elements, the category library and the registered document parts.
#include "VelaModel/Document.h"

#include "VelaModelInterface/IElementVisibilityFilterManager.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"
#include "VelaModel/JsonStorage.h"
#include "VelaFoundation/TestControl.h"

#include <stdexcept>

namespace vela
{
namespace
{
std::vector<Document::NewDocumentHook>& NewDocumentHooks()
{
    static std::vector<Document::NewDocumentHook> hooks;
    return hooks;
}

std::vector<DocumentParts::Factory>& PartFactories()
{
    static std::vector<DocumentParts::Factory> factories;
    return factories;
}

nlohmann::json SaveCategories(CategoryLibrary& library)
{
    nlohmann::json stored = nlohmann::json::object();
    nlohmann::json categories = nlohmann::json::array();
    for (const ICategory* category : library.GetAllCategories())
    {
        if (!category)
            continue;
        nlohmann::json entry{{"uid", storage::Identity(category->GetUid())},
                             {"name", storage::Text(category->GetName())},
                             {"description", storage::Text(category->GetDescription())}};
        if (category->HasParent())
            entry["parent"] = storage::Identity(category->GetParentUid());
        categories.push_back(std::move(entry));
    }
    stored["categories"] = std::move(categories);
    if (const UidTree* tree = library.GetConcreteUidTree())
    {
        nlohmann::json links = nlohmann::json::array();
        for (const UniIdentity& node : tree->GetAllUids())
            links.push_back({storage::Identity(tree->GetParent(node)), storage::Identity(node)});
        stored["uidTree"] = {{"root", storage::Identity(tree->GetRootUid())}, {"links", std::move(links)}};
    }
    return stored;
}

void LoadCategories(CategoryLibrary& library, const nlohmann::json& stored)
{
    library.Clear();
    for (const auto& entry : stored.at("categories"))
    {
        const UniIdentity uid = storage::Identity(entry.at("uid"));
        const std::wstring name = storage::Text(entry.at("name"));
        const std::wstring description = storage::Text(entry.at("description"));
        if (entry.contains("parent"))
            library.InsertCategory(ICategory::Create(uid, storage::Identity(entry["parent"]), name, description));
        else
            library.InsertCategory(ICategory::Create(uid, name, description));
    }
    if (!stored.contains("uidTree"))
    {
        library.SetUidTree(nullptr);
        return;
    }
    const auto& storedTree = stored.at("uidTree");
    OwnerPtr<UidTree> tree = MakeOwner<UidTree>(storage::Identity(storedTree.at("root")));
    for (const auto& link : storedTree.at("links"))
        tree->AddChild(storage::Identity(link.at(0)), storage::Identity(link.at(1)));
    library.SetUidTree(std::move(tree));
}
} // namespace

DocumentPart::~DocumentPart() = default;
void DocumentParts::Register(Factory factory)
{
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
    for (const auto& factory : PartFactories())
        if (auto part = factory(*this))
            parts.push_back(std::move(part));
    regenerator = FindPart<IRegenerator>();
}

Document::~Document()
{
    // Parts may refer to elements; they go first.
    parts.clear();
    elements.clear();
}

IElement* Document::GetElement(const ElementId& id)
{
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : found->second.get();
}

const IElement* Document::GetElement(const ElementId& id) const
{
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : found->second.get();
}

void Document::SetModified(bool value)
{
    modified = value;
    ++setModifiedCalls;
}

std::vector<IElement*> Document::GetAllElements()
{
    std::vector<IElement*> all;
    all.reserve(elements.size());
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
    if (testcontrol::IsCallRecording())
        RecordCall(L"GetElementsByCategoryUid " + category.GetGuidString());
    // An element without basic information and an empty slot still sit in their category's list.
    std::vector<IElement*> found;
    for (auto& [id, element] : elements)
    {
        const UniIdentity& listedUnder =
            element ? element->basicInformation.GetCategoryUid() : emptySlotCategories.at(id);
        if (listedUnder == category)
            found.push_back(element.get());
    }
    return found;
}

IRegenerator* Document::GetRegenerator()
{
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
    return failures.noCategoryLibrary ? nullptr : &categoryLibrary;
}

ElementId Document::AddElement(OwnerPtr<Element> element)
{
    if (!element)
        return ElementId::InvalidID;
    const ElementId id(nextId++);
    element->id = id;
    element->document = this;
    if (nameIndex)
        if (const IElementBasicInformation* information = element->GetBasicInformation())
            nameIndex->Add(information->GetCategoryUid(), information->GetName());
    elements[id] = std::move(element);
    modified = true;
    return id;
}

bool Document::DeleteElement(const ElementId& id)
{
    modified = true;
    emptySlotCategories.erase(id);
    const auto found = elements.find(id);
    if (found == elements.end())
        return false;
    if (nameIndex && found->second)
        if (const IElementBasicInformation* information = found->second->GetBasicInformation())
            nameIndex->Remove(information->GetCategoryUid(), information->GetName());
    elements.erase(found);
    return true;
}

ElementNameIndex& Document::GetNameIndex()
{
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

void Document::OnNameChanged(const UniIdentity& oldCategory, const std::wstring& oldName,
                             const UniIdentity& newCategory, const std::wstring& newName)
{
    if (!nameIndex)
        return;
    nameIndex->Remove(oldCategory, oldName);
    nameIndex->Add(newCategory, newName);
}

ElementId Document::AddEmptyElementSlot(const UniIdentity& category)
{
    const ElementId id(nextId++);
    elements[id] = nullptr;
    emptySlotCategories[id] = category;
    return id;
}

nlohmann::json Document::ToJson() const
{
    nlohmann::json stored;
    stored["kind"] = kind == DocumentKind::Project ? "project" : "family";
    stored["nextId"] = nextId;
    stored["categoryLibrary"] = SaveCategories(const_cast<CategoryLibrary&>(categoryLibrary));
    nlohmann::json storedElements = nlohmann::json::array();
    for (const auto& [id, element] : elements)
    {
        if (!element)
            continue;
        nlohmann::json entry{{"id", storage::Id(id)}, {"kind", element->GetKind()}};
        if (const IElementBasicInformation* information = element->GetBasicInformation())
        {
            entry["category"] = storage::Identity(information->GetCategoryUid());
            entry["name"] = storage::Text(information->GetName());
        }
        nlohmann::json fields = nlohmann::json::object();
        element->SaveFields(fields);
        entry["fields"] = std::move(fields);
        storedElements.push_back(std::move(entry));
    }
    stored["elements"] = std::move(storedElements);
    nlohmann::json storedParts = nlohmann::json::object();
    for (const auto& part : parts)
    {
        nlohmann::json partState;
        part->Save(partState);
        storedParts[part->GetPartKey()] = std::move(partState);
    }
    stored["parts"] = std::move(storedParts);
    return stored;
}

void Document::FromJson(const nlohmann::json& stored)
{
    const std::string storedKind = stored.at("kind").get<std::string>();
    if (storedKind != "project" && storedKind != "family")
        throw std::runtime_error("unknown document kind: " + storedKind);
    kind = storedKind == "project" ? DocumentKind::Project : DocumentKind::Family;
    nextId = stored.at("nextId").get<std::int64_t>();
    LoadCategories(categoryLibrary, stored.at("categoryLibrary"));
    nameIndex.reset();
    elements.clear();
    emptySlotCategories.clear();
    for (const auto& entry : stored.at("elements"))
    {
        OwnerPtr<Element> element = ElementKinds::Create(entry.at("kind").get<std::string>());
        if (!element)
            throw std::runtime_error("unknown element kind: " + entry.at("kind").get<std::string>());
        if (entry.contains("category"))
        {
            element->basicInformation.category = storage::Identity(entry["category"]);
            element->basicInformation.name = storage::Text(entry["name"]);
        }
        else
            element->DropBasicInformation();
        element->id = storage::Id(entry.at("id"));
        element->document = this;
        element->LoadFields(entry.at("fields"));
        elements[element->id] = std::move(element);
    }
    const nlohmann::json& storedParts = stored.at("parts");
    for (const auto& part : parts)
    {
        const auto found = storedParts.find(part->GetPartKey());
        part->Load(found == storedParts.end() ? nlohmann::json() : *found);
    }
}
} // namespace vela
