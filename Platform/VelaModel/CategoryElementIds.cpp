// One element id per category, as the style and material managers keep them, with their stored form.
#include "VelaModel/CategoryElementIds.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
ElementId CategoryElementIds::Get(const UniIdentity& category) const
{
    const auto found = ids.find(category);
    return found == ids.end() ? ElementId::InvalidID : found->second;
}

void CategoryElementIds::Set(const UniIdentity& category, const ElementId& id)
{
    if (id == ElementId::InvalidID)
        ids.erase(category);
    else
        ids[category] = id;
}

void CategoryElementIds::Save(nlohmann::json& out) const
{
    out = nlohmann::json::array();
    for (const auto& [category, id] : ids)
        out.push_back({storage::Identity(category), storage::Id(id)});
}

void CategoryElementIds::Load(const nlohmann::json& in)
{
    std::map<UniIdentity, ElementId> loaded;
    if (in.is_null()) // a document stored before the part existed
    {
        ids.clear();
        return;
    }
    for (const auto& entry : storage::Array(in))
    {
        storage::Array(entry, 2);
        const ElementId id = storage::Id(entry[1]);
        if (!id.IsValid() || !loaded.emplace(storage::Identity(entry[0]), id).second)
            storage::Damaged(entry, "a category given twice, or without a valid element id");
    }
    ids = std::move(loaded);
}
} // namespace vela
