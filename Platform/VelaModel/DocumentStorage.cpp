// The stored form of a document piece by piece, so that files and transactions write and read one piece at a time.
#include "VelaModel/DocumentStorage.h"

#include "VelaModel/JsonStorage.h"

#include <limits>

namespace vela
{
namespace
{
/// Every stored piece must store back as it was read: what a reader dropped or changed shows here.
void CheckStoresBack(const nlohmann::json& read, const nlohmann::json& storedBack, const std::string& what)
{
    if (read != storedBack)
        storage::Damaged(what + " that does not store back as it was read: " + read.dump().substr(0, 200));
}

} // namespace

void DocumentStorage::ForEachCategory(const Document& document, const Sink& sink)
{
    // One entry of each shape, refilled for every category so that its storage is reused.
    nlohmann::json withParent = {{"description", ""}, {"name", ""}, {"parent", ""}, {"uid", ""}};
    nlohmann::json withoutParent = {{"description", ""}, {"name", ""}, {"uid", ""}};
    for (const ICategory* category : document.categoryLibrary.GetAllCategories())
    {
        if (!category)
            continue;
        nlohmann::json& entry = category->HasParent() ? withParent : withoutParent;
        entry["name"].get_ref<std::string&>() = StringUtil::ToUtf8(category->GetName());
        entry["description"].get_ref<std::string&>() = StringUtil::ToUtf8(category->GetDescription());
        storage::IdentityText(category->GetUid(), entry["uid"].get_ref<std::string&>());
        if (category->HasParent())
            storage::IdentityText(category->GetParentUid(), entry["parent"].get_ref<std::string&>());
        sink(entry);
    }
}

void DocumentStorage::ForEachLink(const Document& document, const Sink& sink)
{
    const UidTree* tree = const_cast<CategoryLibrary&>(document.categoryLibrary).GetConcreteUidTree();
    if (!tree)
        return;
    // Depth first in child order, as GetAllUids gives the nodes, each parent known on the way down.
    struct Level
    {
        const UniIdentity* parent;
        const std::vector<UniIdentity>* children;
        std::size_t next;
    };
    std::vector<Level> pending{{&tree->GetRootUid(), &tree->GetChildren(tree->GetRootUid()), 0}};
    nlohmann::json link = {"", ""}; // refilled for every link

    while (!pending.empty())
    {
        Level& level = pending.back();
        if (level.next == level.children->size())
        {
            pending.pop_back();
            continue;
        }
        const UniIdentity& node = (*level.children)[level.next++];
        storage::IdentityText(*level.parent, link[0].get_ref<std::string&>());
        storage::IdentityText(node, link[1].get_ref<std::string&>());
        sink(link);
        pending.push_back({&node, &tree->GetChildren(node), 0});
    }
}

void DocumentStorage::ForEachElement(const Document& document, const Sink& sink)
{
    for (const auto& [id, element] : document.elements)
        if (element)
            try
            {
                sink(SaveElement(*element));
            }
            catch (const std::runtime_error& error) // a state that cannot be stored: say whose
            {
                throw std::runtime_error("element " + std::to_string(id.AsInt64()) + ": " + error.what());
            }
}

nlohmann::json DocumentStorage::SaveTreeRoot(const Document& document)
{
    const UidTree* tree = const_cast<CategoryLibrary&>(document.categoryLibrary).GetConcreteUidTree();
    return tree ? storage::Identity(tree->GetRootUid()) : nlohmann::json();
}

nlohmann::json DocumentStorage::SavePart(const DocumentPart& part)
{
    nlohmann::json state;
    part.Save(state);
    return state;
}

nlohmann::json DocumentStorage::SaveParts(const Document& document)
{
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, text] : document.unknownParts)
        stored[key] = nlohmann::json::parse(text);
    for (const auto& part : document.parts)
        stored[part->GetPartKey()] = SavePart(*part);
    return stored;
}

nlohmann::json DocumentStorage::SaveElement(const Element& element)
{
    // Built member by member: a braced list would copy every value once more.
    nlohmann::json entry(nlohmann::json::value_t::object);
    auto& members = entry.get_ref<nlohmann::json::object_t&>();
    members.emplace("id", storage::Id(element.id));
    members.emplace("kind", element.GetKind());
    if (const IElementBasicInformation* information = element.GetBasicInformation())
    {
        members.emplace("category", storage::Identity(information->GetCategoryUid()));
        members.emplace("name", storage::Text(information->GetName()));
    }
    nlohmann::json& fields = members.emplace("fields", nlohmann::json::object()).first->second;
    element.SaveFields(fields);
    return entry;
}

nlohmann::json DocumentStorage::SaveCategoryLibrary(const Document& document)
{
    nlohmann::json categories = nlohmann::json::array();
    ForEachCategory(document, [&categories](const nlohmann::json& entry) { categories.push_back(entry); });
    nlohmann::json stored{{"categories", std::move(categories)}};
    nlohmann::json root = SaveTreeRoot(document);
    if (!root.is_null())
    {
        nlohmann::json links = nlohmann::json::array();
        ForEachLink(document, [&links](const nlohmann::json& link) { links.push_back(link); });
        stored["uidTree"] = {{"links", std::move(links)}, {"root", std::move(root)}};
    }
    return stored;
}

void DocumentStorage::RestoreElement(Element& element, const nlohmann::json& stored)
{
    element.hasBasicInformation = stored.contains("category") || stored.contains("name");
    if (element.hasBasicInformation)
    {
        element.basicInformation.category = storage::Identity(storage::Field(stored, "category"));
        element.basicInformation.name = storage::Text(storage::Field(stored, "name"));
    }
    element.LoadFields(storage::Object(storage::Field(stored, "fields")));
}

DocumentStorage::ElementState DocumentStorage::KeepElement(const Element& element)
{
    // Fields start as null, which a kind's first key makes an object: a kind without fields costs nothing.
    ElementState state{element.hasBasicInformation, element.basicInformation.GetCategoryUid(),
                       element.basicInformation.GetName(), nlohmann::json()};
    element.SaveFields(state.fields);
    return state;
}

void DocumentStorage::RestoreElement(Element& element, const ElementState& state)
{
    element.hasBasicInformation = state.hasBasicInformation;
    element.basicInformation.category = state.category;
    element.basicInformation.name = state.name;
    static const nlohmann::json noFields = nlohmann::json::object();
    element.LoadFields(state.fields.is_null() ? noFields : state.fields);
}

void DocumentStorage::RestoreCategoryLibrary(Document& document, const nlohmann::json& stored)
{
    // Only the library is read; elements and parts stay.
    Loader loader(document, true);
    for (const auto& entry : storage::Array(storage::Field(stored, "categories")))
        loader.Category(entry);
    if (stored.contains("uidTree"))
        for (const auto& link : storage::Array(storage::Field(stored.at("uidTree"), "links")))
            loader.Link(link);
    loader.FinishLibrary(stored);
}

DocumentStorage::Loader::Loader(Document& document, bool libraryOnly) : document(document)
{
    document.categoryLibrary.Clear();
    if (!libraryOnly)
    {
        document.nameIndex.reset();
        document.kindIndex.clear();
        document.elements.Clear();
        document.emptySlotCategories.clear();
        document.unknownParts.clear();
    }
}

void DocumentStorage::Loader::Category(const nlohmann::json& entry)
{
    storage::OnlyKeys(entry, {"description", "uid", "name", "parent"});
    const UniIdentity uid = storage::Identity(storage::Field(entry, "uid"));
    const std::wstring name = storage::Text(storage::Field(entry, "name"));
    const std::wstring description = storage::Text(storage::Field(entry, "description"));
    OwnerPtr<ICategory> category =
        entry.contains("parent") ? ICategory::Create(uid, storage::Identity(entry.at("parent")), name, description)
                                 : ICategory::Create(uid, name, description);
    if (!document.categoryLibrary.InsertCategory(std::move(category)))
        storage::Damaged("two categories " + StringUtil::ToUtf8(uid.GetGuidString()));
}

void DocumentStorage::Loader::Link(const nlohmann::json& link)
{
    storage::Array(link, 2);
    links.emplace_back(storage::Identity(link[0]), storage::Identity(link[1]));
}

void DocumentStorage::Loader::Element(const nlohmann::json& entry)
{
    // Identities and texts read back exactly as stored; only the kind's own fields need their check.
    storage::OnlyKeys(entry, {"category", "fields", "id", "kind", "name"});
    const nlohmann::json& storedKind = storage::Field(entry, "kind");
    if (!storedKind.is_string())
        storage::Damaged("an element kind that is no text");
    const std::string& kind = storedKind.get_ref<const std::string&>();
    OwnerPtr<vela::Element> element = ElementKinds::Create(kind);
    if (!element)
        storage::Damaged("unknown element kind " + kind);
    const ElementId id(storage::Integer<std::int64_t>(storage::Field(entry, "id"), 0));
    element->id = id;
    element->document = &document;
    RestoreElement(*element, entry);
    nlohmann::json fields; // null until the kind writes a field, standing for the empty object
    element->SaveFields(fields);
    if (!(fields.is_null() && entry.at("fields").empty()) && !element->ReadAnOlderForm())
        CheckStoresBack(entry.at("fields"), fields, "an element");
    if (!document.elements.Add(id, element))
        storage::Damaged("two elements with the id " + std::to_string(id.AsInt64()));
    highestId = std::max(highestId, id.AsInt64());
}

void DocumentStorage::Loader::FinishLibrary(const nlohmann::json& stored)
{
    storage::OnlyKeys(stored, {"categories", "uidTree"});
    storage::Array(storage::Field(stored, "categories"));
    if (!stored.contains("uidTree"))
    {
        document.categoryLibrary.SetUidTree(nullptr);
        return;
    }
    const nlohmann::json& storedTree = stored.at("uidTree");
    storage::OnlyKeys(storedTree, {"links", "root"});
    storage::Array(storage::Field(storedTree, "links"));
    OwnerPtr<UidTree> tree(new UidTree(storage::Identity(storage::Field(storedTree, "root"))));
    for (const auto& [parent, child] : links)
        if (child == tree->GetRootUid() || tree->ContainsUid(child) || !tree->ContainsUid(parent))
            storage::Damaged("a uid-tree link to a node given twice, or under a node not given before");
        else
            tree->AddChild(parent, child);
    // The links are stored depth first; any other order would not store back as it was read.
    const std::vector<UniIdentity> order = tree->GetAllUids();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != links[i].second)
            storage::Damaged("uid-tree links out of their depth-first order");
    document.categoryLibrary.SetUidTree(std::move(tree));
}

void DocumentStorage::Loader::Finish(const nlohmann::json& stored)
{
    storage::OnlyKeys(stored, {"categoryLibrary", "elements", "kind", "nextId", "parts"});
    const std::wstring kind = storage::Text(storage::Field(stored, "kind"));
    if (kind != L"project" && kind != L"family")
        storage::Damaged("unknown document kind " + StringUtil::ToUtf8(kind));
    document.kind = kind == L"project" ? DocumentKind::Project : DocumentKind::Family;
    const std::int64_t nextId = storage::Integer<std::int64_t>(storage::Field(stored, "nextId"), 1);
    if (!document.elements.empty() && nextId <= highestId)
        storage::Damaged("\"nextId\" not above every element id");
    document.nextId = nextId;
    storage::Array(storage::Field(stored, "elements"));
    FinishLibrary(storage::Field(stored, "categoryLibrary"));

    const nlohmann::json& storedParts = storage::Object(storage::Field(stored, "parts"));
    for (const auto& part : document.parts)
    {
        const auto found = storedParts.find(part->GetPartKey());
        if (found == storedParts.end())
        {
            part->Load(nlohmann::json()); // a document stored before the part existed
            continue;
        }
        part->Load(*found);
        CheckStoresBack(*found, SavePart(*part), "the part \"" + part->GetPartKey() + "\"");
    }
    // Parts of modules that are not loaded are kept as they are, to be stored back.
    for (auto entry = storedParts.begin(); entry != storedParts.end(); ++entry)
    {
        bool known = false;
        for (const auto& part : document.parts)
            known = known || part->GetPartKey() == entry.key();
        if (!known)
            document.unknownParts[entry.key()] = entry.value().dump();
    }
}

void DocumentStorage::Load(Document& document, const nlohmann::json& stored)
{
    Loader loader(document);
    const nlohmann::json& library = storage::Object(storage::Field(stored, "categoryLibrary"));
    for (const auto& entry : storage::Array(storage::Field(library, "categories")))
        loader.Category(entry);
    if (library.contains("uidTree"))
        for (const auto& link : storage::Array(storage::Field(storage::Object(library.at("uidTree")), "links")))
            loader.Link(link);
    for (const auto& entry : storage::Array(storage::Field(stored, "elements")))
        loader.Element(entry);
    loader.Finish(stored);
}
} // namespace vela
