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
    ids.clear();
    if (!in.is_array())
        return;
    for (const auto& entry : in)
        if (entry.is_array() && entry.size() == 2)
            Set(storage::Identity(entry[0]), storage::Id(entry[1]));
}
} // namespace vela
