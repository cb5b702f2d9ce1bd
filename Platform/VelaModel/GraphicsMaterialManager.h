// The platform's material manager: one graphics material element per category of a document.
#pragma once

#include "VelaModel/CategoryElementIds.h"
#include "VelaModel/DocumentPart.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"

#include <vector>

namespace vela
{
class VELA_API GraphicsMaterialManager : public DocumentPart, public IGraphicsMaterialManager
{
public:
    explicit GraphicsMaterialManager(Document& document);
    ~GraphicsMaterialManager() override;

    ElementId GetGraphicsMaterialIdByCategoryUid(const UniIdentity& category) const override;
    /// Adds a grey GraphicsMaterial named after the category; InvalidID for a category that has a material.
    ElementId CreateGraphicsMaterialForCategory(const UniIdentity& category) override;

    /// Every CreateGraphicsMaterialForCategory call received while call recording is on, in order, whatever its
    /// outcome.
    const std::vector<UniIdentity>& GetCreateCalls() const { return createCalls; }

    std::string GetPartKey() const override { return "graphicsMaterials"; }
    void Save(nlohmann::json& out) const override { materialIds.Save(out); }
    void Load(const nlohmann::json& in) override { materialIds.Load(in); }

private:
    Document& document;
    CategoryElementIds materialIds;
    std::vector<UniIdentity> createCalls;
};
} // namespace vela
