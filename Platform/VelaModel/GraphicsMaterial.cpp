// The platform's graphics material element: the default material of one category.
#include "VelaModel/GraphicsMaterial.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
// Registers the material element under its kind, with a factory that makes a default grey one, and
// moves its single colour to and from JSON under the key "color".
const ElementKindRegistrar graphicsMaterialKind("vela::GraphicsMaterial", [] { return MakeOwner<GraphicsMaterial>(); });
}

GraphicsMaterial::GraphicsMaterial(const UniIdentity& category, const std::wstring& name, const Color& color)
    : Element(category, name), color(color)
{
}

GraphicsMaterial::~GraphicsMaterial() = default;

VELA_DEFINE_QUERY_OBJECT(GraphicsMaterial, Element, "vela::GraphicsMaterial")

std::string GraphicsMaterial::GetKind() const
{
    return "vela::GraphicsMaterial";
}

void GraphicsMaterial::SaveFields(nlohmann::json& out) const
{
    out["color"] = storage::Colour(color);
}

void GraphicsMaterial::LoadFields(const nlohmann::json& in)
{
    // A missing entry gives grey and does not keep the colour set before, so the result of loading
    // does not depend on the element's earlier state.
    const auto found = in.find("color");
    color = found == in.end() ? Color::Gray : storage::Colour(*found, Color::Gray);
}
} // namespace vela
