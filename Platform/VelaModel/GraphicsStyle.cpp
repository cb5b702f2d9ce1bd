// The platform's graphics style element: an element of the style's category that holds its values.
#include "VelaModel/GraphicsStyle.h"

#include <nlohmann/json.hpp>

namespace vela
{
// Implements an element that owns one GraphicsStyleData, registers its kind and answers type
// queries for both of its base classes. Values enter through the constructor, SetGraphicsStyleData
// or LoadFields, and the storage work is left to GraphicsStyleData.
IGraphicsStyle::~IGraphicsStyle() = default;
VELA_DEFINE_QUERY_OBJECT(IGraphicsStyle, IObject, "vela::IGraphicsStyle")

namespace
{
const ElementKindRegistrar graphicsStyleKind("vela::GraphicsStyle", [] { return MakeOwner<GraphicsStyle>(); });
}

GraphicsStyle::GraphicsStyle(const UniIdentity& category, const GraphicsStyleValues& values)
    : Element(category), data(values)
{
}

GraphicsStyle::~GraphicsStyle() = default;

const std::string& GraphicsStyle::ClassType()
{
    static const std::string name("vela::GraphicsStyle");
    return name;
}

void* GraphicsStyle::QueryObject(const std::string& classType) const
{
    auto* self = const_cast<GraphicsStyle*>(this);
    if (classType == ClassType())
        return self;
    // The cast must come before the conversion to void*, because the second base can lie at a
    // different address from the whole object.
    if (classType == IGraphicsStyle::ClassType())
        return static_cast<IGraphicsStyle*>(self);
    return Element::QueryObject(classType);
}

bool GraphicsStyle::SetGraphicsStyleData(const IGraphicsStyleData& newData)
{
    // Only the values are taken over: the assignment leaves the serial number of the element's own
    // data unchanged.
    data = GraphicsStyleData(newData.GetValues());
    return true;
}

std::string GraphicsStyle::GetKind() const
{
    return "vela::GraphicsStyle";
}

void GraphicsStyle::SaveFields(nlohmann::json& out) const
{
    GraphicsStyleData::Save(data.GetValues(), out["style"]);
}

void GraphicsStyle::LoadFields(const nlohmann::json& in)
{
    const auto found = in.find("style");
    data = GraphicsStyleData(GraphicsStyleData::Load(found == in.end() ? nlohmann::json() : *found));
}
} // namespace vela
