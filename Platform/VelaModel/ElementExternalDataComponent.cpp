// The platform's external-data component of an element: one owned object under each key, stored by kind.
#include "VelaModel/ElementExternalDataComponent.h"

#include "VelaModel/JsonStorage.h"
#include "VelaModel/NdbObjectSchematic.h"
#include "VelaModel/UnknownExternalData.h"

#include <stdexcept>

namespace vela
{
// Keeps an element's external data in a map from key to owned object, and turns that map into a
// JSON array and back. Save asks each object for its kind and fields; Load uses the kind to make
// the object again, lets it read its fields and binds it to the owner element. Entries are never
// empty pointers, which both the binding in Load and the callers of the getters can build on.
ElementExternalDataComponent::~ElementExternalDataComponent() = default;

IExternalData* ElementExternalDataComponent::GetExternalData(const std::wstring& key)
{
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : found->second.get();
}

const IExternalData* ElementExternalDataComponent::GetExternalData(const std::wstring& key) const
{
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : found->second.get();
}

bool ElementExternalDataComponent::SetExternalData(const std::wstring& key, OwnerPtr<IExternalData> data)
{
    if (!data)
        return false;
    // Data already under the key is replaced, and the component gives up its hold on the old
    // object.
    entries[key] = std::move(data);
    return true;
}

std::vector<std::wstring> ElementExternalDataComponent::GetExternalDataKeys() const
{
    std::vector<std::wstring> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

void ElementExternalDataComponent::Save(nlohmann::json& out) const
{
    // Set before the loop, so a component without entries is stored as an empty array and not as
    // null.
    out = nlohmann::json::array();
    for (const auto& [key, data] : entries)
    {
        const auto* stored = dynamic_cast<const NdbObjectSchematic*>(data.get());
        if (!stored)
            throw std::runtime_error("external data without a stored form under " + StringUtil::ToUtf8(key));
        // Starts as an object, so a kind that writes nothing still stores {} as its fields.
        nlohmann::json fields = nlohmann::json::object();
        stored->SaveSchematic(fields);
        out.push_back({{"key", storage::Text(key)}, {"kind", stored->GetSchematicKind()}, {"fields", fields}});
    }
}

void ElementExternalDataComponent::Load(const nlohmann::json& in)
{
    // Filled apart from entries, so an exception on a bad entry, even the last of several, leaves
    // the present data as it was.
    std::map<std::wstring, OwnerPtr<IExternalData>> loaded;
    for (const auto& entry : storage::Array(in))
    {
        storage::OnlyKeys(entry, {"fields", "key", "kind"});
        const std::wstring key = storage::Text(storage::Field(entry, "key"));
        const nlohmann::json& storedKind = storage::Field(entry, "kind");
        const std::string& kind = storage::TextBytes(storedKind);
        const nlohmann::json& fields = storage::Field(entry, "fields");
        OwnerPtr<IExternalData> data;
        if (OwnerPtr<NdbObjectSchematic> made = NdbObjectKinds::Create(kind))
        {
            made->LoadSchematic(fields);
            // The factories make any schematic object, so a registered kind may still not be
            // external data; the cast then comes back empty.
            data = DynamicOwnerCast<IExternalData>(std::move(made));
            if (!data)
                storage::Damaged(storedKind, "a stored kind that is no external data");
        }
        else
            data = MakeOwner<UnknownExternalData>(kind, fields);
        // emplace keeps the first object and returns false for a repeated key, so two entries with
        // key "A" are reported instead of one being lost unseen.
        if (!loaded.emplace(key, std::move(data)).second)
            storage::Damaged(storage::Field(entry, "key"), "external data stored twice under one key");
    }
    entries = std::move(loaded);
    for (auto& entry : entries)
        entry.second->SetOwnerElement(owner);
}
} // namespace vela
