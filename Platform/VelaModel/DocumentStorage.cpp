// The stored form of a document piece by piece, so that files and transactions write and read one piece at a time.
#include "VelaModel/DocumentStorage.h"

#include "VelaModel/JsonStorage.h"

#include <limits>
#include <optional>

namespace vela
{
namespace
{
/// Every stored piece must store back as it was read: what a reader dropped or changed shows here, refused at
/// the first value that differs (or the one it sits in, when the reader added it).
void CheckStoresBack(const nlohmann::json& read, const nlohmann::json& storedBack)
{
    // The difference is worked out only on a mismatch, so a good piece costs one comparison.
    if (read == storedBack)
        return;
    const nlohmann::json patch = nlohmann::json::diff(read, storedBack);
    nlohmann::json::json_pointer place(patch.empty() ? "" : patch[0]["path"].get<std::string>());
    // A value that the reader added has no place in what was read, so the path climbs until it
    // names something that exists there. For {"w":1} stored back as {"w":1,"h":2} the patch points
    // at "/h", which is absent, and the whole object is reported.
    while (!place.empty() && !read.contains(place))
        place = place.parent_pointer();
    const nlohmann::json& differing = read[place];
    // The dump is cut to 100 bytes so that a large value does not swamp the message.
    storage::Damaged(differing, "a value that does not store back as it was read: " + differing.dump().substr(0, 100));
}

} // namespace

// The sink receives a reference to an entry that the next category overwrites, so a sink that
// keeps it must copy it.
void DocumentStorage::ForEachCategory(const Document& document, const Sink& sink)
{
    // One entry of each shape, refilled for every category so that its storage is reused.
    nlohmann::json withParent = {{"description", ""}, {"name", ""}, {"parent", ""}, {"uid", ""}};
    nlohmann::json withoutParent = {{"description", ""}, {"name", ""}, {"uid", ""}};
    for (const ICategory* category : document.categoryLibrary.GetAllCategories())
    {
        if (!category)
            continue;
        // A category without a parent has no "parent" key at all, rather than an empty one,
        // because Loader::Category chooses between its two forms by the presence of the key.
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
    // The cast is needed only because the tree's getter is not const; the tree is just read here.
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
    // A stack of its own takes the place of recursion, so a deep tree does not use up the call
    // stack. For root A with children B and C, and D under B, the links come out as A-B, B-D, A-C,
    // the order that FinishLibrary demands.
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
        // The position moves on before the push at the end of the loop, which may move the stack's
        // storage and leave level dangling. The node itself lies in the tree's own list, so the
        // reference to it stays good.
        const UniIdentity& node = (*level.children)[level.next++];
        storage::IdentityText(*level.parent, link[0].get_ref<std::string&>());
        storage::IdentityText(node, link[1].get_ref<std::string&>());
        sink(link);
        pending.push_back({&node, &tree->GetChildren(node), 0});
    }
}

void DocumentStorage::ForEachElement(const Document& document, const Sink& sink)
{
    // Places that hold no element are passed over.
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
    // Null stands for a library without a tree; SaveCategoryLibrary then leaves out "uidTree"
    // altogether.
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
    // Unknown parts go in first, so that a live part with the same key overwrites the kept text
    // with its current state.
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
    // "category" and "name" are written together or not at all; on reading, their presence tells
    // whether the element has basic information.
    if (const IElementBasicInformation* information = element.GetBasicInformation())
    {
        members.emplace("category", storage::Identity(information->GetCategoryUid()));
        members.emplace("name", storage::Text(information->GetName()));
    }
    // The key is there even for a kind that writes no fields, because RestoreElement asks for it.
    // The fields are written straight into their final place, which saves a copy.
    nlohmann::json& fields = members.emplace("fields", nlohmann::json::object()).first->second;
    element.SaveFields(fields);
    return entry;
}

nlohmann::json DocumentStorage::SaveCategoryLibrary(const Document& document)
{
    nlohmann::json categories = nlohmann::json::array();
    // push_back copies the entry, as it must: ForEachCategory refills the same object for the next
    // category.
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
    // Either key alone turns the flag on, and both are then asked for.
    element.hasBasicInformation = stored.contains("category") || stored.contains("name");
    if (element.hasBasicInformation)
    {
        element.basicInformation.category = storage::Identity(storage::Field(stored, "category"));
        element.basicInformation.name = storage::Text(storage::Field(stored, "name"));
    }
    element.LoadFields(storage::Object(storage::Field(stored, "fields")));
}

// The transaction's counterpart of SaveElement: category and name are kept as plain values instead
// of JSON text, so noting an element takes no conversion. They are kept even when the flag is off,
// so that a rollback puts back exactly what was there.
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
    // Null means that the kind wrote no fields. LoadFields is given an empty object instead, as it
    // would get from a file, and the one static object serves every such element.
    static const nlohmann::json noFields = nlohmann::json::object();
    element.LoadFields(state.fields.is_null() ? noFields : state.fields);
}

void DocumentStorage::RestoreCategoryLibrary(Document& document, const nlohmann::json& stored)
{
    // Only the library is read; elements and parts stay.
    Loader loader(document, true);
    // The loader has already emptied the library, so the stored categories replace the present
    // ones instead of joining them. Links are only gathered here; FinishLibrary builds the tree
    // from them.
    for (const auto& entry : storage::Array(storage::Field(stored, "categories")))
        loader.Category(entry);
    if (stored.contains("uidTree"))
        for (const auto& link : storage::Array(storage::Field(storage::Field(stored, "uidTree"), "links")))
            loader.Link(link);
    loader.FinishLibrary(stored);
}

// Clears the document at once, before anything is read, so a load that throws midway leaves it
// partly filled and the caller must drop it. Parts are not cleared here, since Finish has each of
// them replace its own state.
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
    // The count moves on before the entry is read, and a refusal names the zero-based place: the
    // third category is "the category at index 2".
    const std::size_t index = categoriesGiven++;
    storage::ReadEntry(
        entry, [index] { return "the category at index " + std::to_string(index); },
        [&]
        {
            storage::OnlyKeys(entry, {"description", "uid", "name", "parent"});
            const UniIdentity uid = storage::Identity(storage::Field(entry, "uid"));
            const std::wstring name = storage::Text(storage::Field(entry, "name"));
            const std::wstring description = storage::Text(storage::Field(entry, "description"));
            OwnerPtr<ICategory> category =
                entry.contains("parent")
                    ? ICategory::Create(uid, storage::Identity(storage::Field(entry, "parent")), name, description)
                    : ICategory::Create(uid, name, description);
            // The library turns down a uid it already holds, and that answer is the check for
            // duplicates.
            if (!document.categoryLibrary.InsertCategory(std::move(category)))
                storage::Damaged(storage::Field(entry, "uid"), "a category given twice");
        });
}

// The pair is kept and not yet linked, because the tree needs its root first, and the root is
// handed over only in FinishLibrary. While a link is being read, links.size() is its own index.
void DocumentStorage::Loader::Link(const nlohmann::json& link)
{
    storage::ReadEntry(
        link, [this] { return "the uid-tree link at index " + std::to_string(links.size()); },
        [&]
        {
            storage::Array(link, 2);
            links.emplace_back(storage::Identity(link[0]), storage::Identity(link[1]));
        });
}

void DocumentStorage::Loader::Element(const nlohmann::json& entry)
{
    const std::size_t index = elementsGiven++;
    std::optional<ElementId> id;
    // Only made for a refusal: the element by its id once read, else by its place; and by its kind as stored.
    const auto name = [&]
    {
        // A refusal before the id is read says "the element at index 3"; after it, "element 57",
        // with the stored kind in brackets when that is a text.
        std::string text =
            id ? "element " + std::to_string(id->AsInt64()) : "the element at index " + std::to_string(index);
        const auto kind = entry.is_object() ? entry.find("kind") : entry.end();
        return kind != entry.end() && kind->is_string() ? text + " (" + kind->get<std::string>() + ")" : text;
    };
    const auto read = [&]
    {
        // Identities and texts read back exactly as stored; only the kind's own fields need their check.
        storage::OnlyKeys(entry, {"category", "fields", "id", "kind", "name"});
        id = ElementId(storage::Integer<std::int64_t>(storage::Field(entry, "id"), 0));
        const nlohmann::json& storedKind = storage::Field(entry, "kind");
        OwnerPtr<vela::Element> element = ElementKinds::Create(storage::TextBytes(storedKind));
        if (!element)
            storage::Damaged(storedKind, "an element kind no loaded module knows");
        // Set before the fields are read, so that the kind's LoadFields can already rely on the
        // element's id and document.
        element->id = *id;
        element->document = &document;
        RestoreElement(*element, entry);
        nlohmann::json fields; // null until the kind writes a field, standing for the empty object
        element->SaveFields(fields);
        const nlohmann::json& storedFields = storage::Field(entry, "fields");
        // Catches a key that the kind does not know or a value that it changes, which the next
        // save would silently lose. Null against an empty object is no difference, and an element
        // that read an older form is exempt because it stores back in the newer one.
        if (!(fields.is_null() && storedFields.empty()) && !element->ReadAnOlderForm())
            CheckStoresBack(storedFields, fields);
        // Duplicates are found before the order is checked, so each gets its own message: ids 5,
        // 7, 7 fail here, while 5, 7, 6 fail at the order check below. The first element has no
        // predecessor and skips that check.
        if (!document.elements.Add(*id, element))
            storage::Damaged(storage::Field(entry, "id"), "a second element with this id");
        // Elements are saved in the order of their ids; any other order would not store back as it was read.
        if (index > 0 && id->AsInt64() < highestId)
            storage::Damaged(storage::Field(entry, "id"), "an element id below the one before it");
    };
    storage::ReadEntry(entry, name, read);
    highestId = std::max(highestId, id->AsInt64());
}

// Runs after all categories and links have been given. Here only the shape of the stored object is
// checked, and the tree is built from the links gathered so far.
void DocumentStorage::Loader::FinishLibrary(const nlohmann::json& stored)
{
    storage::OnlyKeys(stored, {"categories", "uidTree"});
    storage::Array(storage::Field(stored, "categories"));
    if (!stored.contains("uidTree"))
    {
        // Without the key the library has no tree, which a later save writes back as no key again.
        document.categoryLibrary.SetUidTree(nullptr);
        return;
    }
    const nlohmann::json& storedTree = storage::Field(stored, "uidTree");
    storage::OnlyKeys(storedTree, {"links", "root"});
    storage::Array(storage::Field(storedTree, "links"));
    OwnerPtr<UidTree> tree(new UidTree(storage::Identity(storage::Field(storedTree, "root"))));
    const auto refuse = [](std::size_t index, const char* what)
    { storage::Damaged("the uid-tree link at index " + std::to_string(index) + ": " + what); };
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        const auto& [parent, child] = links[i];
        // Each link must hang a new node under one already in the tree, which rules out cycles,
        // second parents and loose branches. Under root A, the links A-B, B-D pass, but B-D given
        // first is refused because B is not there yet.
        if (child == tree->GetRootUid() || tree->ContainsUid(child) || !tree->ContainsUid(parent))
            refuse(i, "a link to a node given twice, or under a node not given before");
        else
            tree->AddChild(parent, child);
    }
    // The links are stored depth first; any other order would not store back as it was read.
    const std::vector<UniIdentity> order = tree->GetAllUids();
    // Every link added exactly one node, so both lists run in step. The links A-B, A-C, B-D pass
    // the loop above, but the depth-first order is B, D, C, so index 1 holds D against C and is
    // refused.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != links[i].second)
            refuse(i, "a link out of the depth-first order");
    document.categoryLibrary.SetUidTree(std::move(tree));
}

// Comes last, once every category, link and element has been given, since it relies on highestId
// and on the gathered links.
void DocumentStorage::Loader::Finish(const nlohmann::json& stored)
{
    storage::OnlyKeys(stored, {"categoryLibrary", "elements", "kind", "nextId", "parts"});
    const std::wstring kind = storage::Text(storage::Field(stored, "kind"));
    if (kind != L"project" && kind != L"family")
        storage::Damaged(storage::Field(stored, "kind"), "a document kind other than project or family");
    document.kind = kind == L"project" ? DocumentKind::Project : DocumentKind::Family;
    const std::int64_t nextId = storage::Integer<std::int64_t>(storage::Field(stored, "nextId"), 1);
    // An id handed out later would otherwise meet an existing element. With 57 as the highest id,
    // a nextId of 57 is refused and 58 is taken. The journal also depends on this when it tells
    // added elements from older ones. Without elements there is no highest id to compare.
    if (!document.elements.empty() && nextId <= highestId)
        storage::Damaged(storage::Field(stored, "nextId"), "not above every element id");
    document.nextId = nextId;
    storage::Array(storage::Field(stored, "elements"));
    FinishLibrary(storage::Field(stored, "categoryLibrary"));

    const nlohmann::json& storedParts = storage::Object(storage::Field(stored, "parts"));
    for (const auto& part : document.parts)
    {
        const auto found = storedParts.find(part->GetPartKey());
        if (found == storedParts.end())
        {
            // Load still has to be called, so that the part drops whatever state it held before.
            // There is no stored state to compare with, hence no check.
            part->Load(nlohmann::json()); // a document stored before the part existed
            continue;
        }
        storage::ReadEntry(
            *found, [&part] { return "the part \"" + part->GetPartKey() + "\""; },
            [&]
            {
                part->Load(*found);
                // Saved again straight after loading and compared, so a setting that the part's
                // reader ignores is refused now instead of vanishing at the next save.
                CheckStoresBack(*found, SavePart(*part));
            });
    }
    // Parts of modules that are not loaded are kept as they are, to be stored back.
    for (auto entry = storedParts.begin(); entry != storedParts.end(); ++entry)
    {
        // Known parts are told by key from those the document holds. The others are kept as JSON
        // text, which SaveParts parses again, so they outlive a load and a save without their
        // module.
        bool known = false;
        for (const auto& part : document.parts)
            known = known || part->GetPartKey() == entry.key();
        if (!known)
            document.unknownParts[entry.key()] = entry.value().dump();
    }
}

void DocumentStorage::Load(Document& document, const nlohmann::json& stored)
{
    // Held by the caller, it may have come from anywhere: as deep as a file may be, no deeper.
    storage::CheckDepth(stored);
    // Made only after the depth check, because making it empties the document: a value nested too
    // deep is refused with the old contents still in place.
    Loader loader(document);
    storage::ReadEntry(
        stored, [] { return std::string("the document"); },
        [&]
        {
            // The pieces are given in the order the loader needs: categories and links, then
            // elements, and Finish at the end to check them as a whole and read the parts.
            const nlohmann::json& library = storage::Object(storage::Field(stored, "categoryLibrary"));
            for (const auto& entry : storage::Array(storage::Field(library, "categories")))
                loader.Category(entry);
            if (library.contains("uidTree"))
                for (const auto& link : storage::Array(storage::Field(storage::Field(library, "uidTree"), "links")))
                    loader.Link(link);
            for (const auto& entry : storage::Array(storage::Field(stored, "elements")))
                loader.Element(entry);
            loader.Finish(stored);
        });
}
} // namespace vela
