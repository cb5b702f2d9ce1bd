// The document's element-visibility filters: owned by name, saved and loaded with the document.
#include "VelaModel/ElementVisibilityFilterManager.h"

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vela
{
namespace
{
// Keeps a document's filters in a map by name and turns them into JSON and back through factories
// registered by kind. Adding admits only a filter whose kind can be made again, and saving relies
// on that. Loading asks the factory for a new filter, fills it from its stored fields and files it
// under the name it then gives. The factory map is built on the first call, so a registrar in
// another source file may run before this one's globals exist; registering a kind again replaces
// its factory.
std::map<std::string, ElementVisibilityFilterKinds::Factory>& Factories()
{
    static std::map<std::string, ElementVisibilityFilterKinds::Factory> factories;
    return factories;
}

// Null both when the filter has no serialization behaviour and when it has one of another type,
// since dynamic_cast passes null through.
IFilterSerializationBehavior* StorageOf(const IElementVisibilityFilter& filter)
{
    return dynamic_cast<IFilterSerializationBehavior*>(filter.GetSerializationBehavior());
}

const DocumentPartRegistrar managerPart([](Document&) { return MakeOwner<ElementVisibilityFilterManager>(); });
} // namespace

void ElementVisibilityFilterKinds::Register(const std::string& kind, Factory factory)
{
    Factories()[kind] = std::move(factory);
}

OwnerPtr<IElementVisibilityFilter> ElementVisibilityFilterKinds::Create(const std::string& kind)
{
    const auto found = Factories().find(kind);
    return found == Factories().end() ? OwnerPtr<IElementVisibilityFilter>() : found->second();
}

bool ElementVisibilityFilterKinds::IsRegistered(const std::string& kind)
{
    return Factories().count(kind) != 0;
}

ElementVisibilityFilterManager::ElementVisibilityFilterManager() = default;
ElementVisibilityFilterManager::~ElementVisibilityFilterManager() = default;

IElementVisibilityFilter* ElementVisibilityFilterManager::GetElementVisibilityFilter(const std::wstring& name)
{
    // Recorded before the search, so a name that is not held is recorded too.
    if (testcontrol::IsCallRecording())
        lookups.push_back({name, false});
    const auto found = filters.find(name);
    return found == filters.end() ? nullptr : found->second.get();
}

const IElementVisibilityFilter*
ElementVisibilityFilterManager::GetElementVisibilityFilter(const std::wstring& name) const
{
    if (testcontrol::IsCallRecording())
        lookups.push_back({name, true});
    const auto found = filters.find(name);
    return found == filters.end() ? nullptr : found->second.get();
}

bool ElementVisibilityFilterManager::AddElementVisibilityFilter(OwnerPtr<IElementVisibilityFilter> filter)
{
    if (!filter || failures.refuseAdd)
        return false;
    // A filter that cannot be loaded back would be lost when the document is saved or rolled back.
    const IFilterSerializationBehavior* storage = StorageOf(*filter);
    if (!storage || !ElementVisibilityFilterKinds::IsRegistered(storage->GetSerializationKind()))
        return false;
    // The name is taken while filter still owns the object. When the name is held already, emplace
    // changes nothing and gives false, and the new filter is destroyed.
    const std::wstring name = filter->GetName();
    return filters.emplace(name, std::move(filter)).second;
}

bool ElementVisibilityFilterManager::DeleteElementVisibilityFilter(const std::wstring& name)
{
    return !failures.refuseDelete && filters.erase(name) != 0;
}

std::vector<std::wstring> ElementVisibilityFilterManager::GetFilterNames() const
{
    std::vector<std::wstring> names;
    for (const auto& [name, filter] : filters)
        names.push_back(name);
    return names;
}

std::string ElementVisibilityFilterManager::GetPartKey() const
{
    return "elementVisibilityFilters";
}

void ElementVisibilityFilterManager::Save(nlohmann::json& out) const
{
    nlohmann::json stored = nlohmann::json::array();
    for (const auto& [name, filter] : filters)
    {
        // Used without a null check: AddElementVisibilityFilter and Load let in only filters that
        // have this behaviour.
        const IFilterSerializationBehavior* storage = StorageOf(*filter);
        nlohmann::json fields = nlohmann::json::object();
        storage->SaveFields(fields);
        stored.push_back({{"kind", storage->GetSerializationKind()},
                          {"enabled", filter->IsFilterEnabled()},
                          {"fields", std::move(fields)}});
    }
    out = {{"filters", std::move(stored)}};
}

void ElementVisibilityFilterManager::Load(const nlohmann::json& in)
{
    // Everything is read into this local map first, so an exception from any entry leaves the
    // filters held as they were. A null input skips the loop and so ends with no filters.
    std::map<std::wstring, OwnerPtr<IElementVisibilityFilter>> loaded;
    if (!in.is_null())
        for (const auto& entry : storage::Array(storage::Field(in, "filters")))
        {
            const nlohmann::json& storedKind = storage::Field(entry, "kind");
            OwnerPtr<IElementVisibilityFilter> filter =
                ElementVisibilityFilterKinds::Create(storage::TextBytes(storedKind));
            // Null for an unregistered kind and also for a registered one whose filter has no
            // storage behaviour; both are reported as an unknown kind.
            IFilterSerializationBehavior* storage = filter ? StorageOf(*filter) : nullptr;
            if (!storage)
                storage::Damaged(storedKind, "an element-visibility filter kind no loaded module knows");
            // Must come before GetName below: the entry has no name of its own, so the filter can
            // know its name only from these fields.
            storage->LoadFields(storage::Object(storage::Field(entry, "fields")));
            filter->EnableFilter(storage::Bool(storage::Field(entry, "enabled")));
            const std::wstring name = filter->GetName();
            if (!loaded.emplace(name, std::move(filter)).second)
                storage::Damaged(entry, "a second element-visibility filter named " + StringUtil::ToUtf8(name));
        }
    filters = std::move(loaded);
}
} // namespace vela
