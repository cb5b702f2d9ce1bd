// One element id per category, as the style and material managers keep them, with their stored form.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/UniIdentity.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace vela
{
class VELA_API CategoryElementIds
{
public:
    /// The category's id, or ElementId::InvalidID.
    ElementId Get(const UniIdentity& category) const;
    /// InvalidID takes the category's entry away.
    void Set(const UniIdentity& category, const ElementId& id);

    void Save(nlohmann::json& out) const;
    /// Replaces every entry; damaged entries are skipped.
    void Load(const nlohmann::json& in);

private:
    std::map<UniIdentity, ElementId> ids;
};
} // namespace vela
