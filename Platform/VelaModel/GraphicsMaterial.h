// The platform's graphics material element: the default material of one category.
#pragma once

#include "VelaFoundation/Color.h"
#include "VelaModel/Element.h"

namespace vela
{
// Adds one colour to an element that already has a category and a name. The constructor makes it
// grey unless told otherwise, SetColor replaces it, and SaveFields and LoadFields carry it through
// storage under the name from GetKind.
class VELA_API GraphicsMaterial : public Element
{
public:
    explicit GraphicsMaterial(const UniIdentity& category = UniIdentity(), const std::wstring& name = std::wstring(),
                              const Color& color = Color::Gray);
    ~GraphicsMaterial() override;
    VELA_DECLARE_QUERY_OBJECT()

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

private:
    Color color;
};
} // namespace vela
