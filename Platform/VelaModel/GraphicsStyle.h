// The platform's graphics style element: an element of the style's category that holds its values.
#pragma once

#include "VelaModel/Element.h"
#include "VelaModel/GraphicsStyleData.h"
#include "VelaModelInterface/IGraphicsStyle.h"

namespace vela
{
class VELA_API GraphicsStyle : public Element, public IGraphicsStyle
{
public:
    explicit GraphicsStyle(const UniIdentity& category = UniIdentity(),
                           const GraphicsStyleValues& values = GraphicsStyleValues());
    ~GraphicsStyle() override;

    static const std::string& ClassType();
    /// Answers for the element's interfaces and for IGraphicsStyle.
    void* QueryObject(const std::string& classType) const override;

    const IGraphicsStyleData& GetGraphicsStyleData() const override { return data; }
    bool SetGraphicsStyleData(const IGraphicsStyleData& newData) override;
    const GraphicsStyleValues& GetValues() const { return data.GetValues(); }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

private:
    GraphicsStyleData data;
};
} // namespace vela
