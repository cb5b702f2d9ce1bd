// The platform's style manager: one graphics style element per category of a document.
#pragma once

#include "VelaModel/CategoryElementIds.h"
#include "VelaModel/DocumentPart.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

#include <cstdint>
#include <vector>

namespace vela
{
class VELA_API GraphicsStyleManager : public DocumentPart, public IGraphicsStyleManager
{
public:
    struct CreateCall
    {
        UniIdentity category;
        std::uint64_t dataSerialNumber; ///< GraphicsStyleData::SerialNumberOf the data passed
    };

    explicit GraphicsStyleManager(Document& document);
    ~GraphicsStyleManager() override;

    ElementId GetGraphicsStyleIdByCategoryUid(const UniIdentity& category) const override;
    /// Adds a GraphicsStyle element with a copy of the data; InvalidID for a category that has a style.
    ElementId CreateGraphicsStyleForCategory(const UniIdentity& category, const IGraphicsStyleData& data) override;

    /// Points the category at any id, as a damaged document may; InvalidID takes its style away.
    void SetGraphicsStyleIdOfCategory(const UniIdentity& category, const ElementId& id) { styleIds.Set(category, id); }
    /// Every CreateGraphicsStyleForCategory call received while call recording is on, in order, whatever its outcome.
    const std::vector<CreateCall>& GetCreateCalls() const { return createCalls; }

    std::string GetPartKey() const override { return "graphicsStyles"; }
    void Save(nlohmann::json& out) const override { styleIds.Save(out); }
    void Load(const nlohmann::json& in) override { styleIds.Load(in); }

private:
    Document& document;
    CategoryElementIds styleIds;
    std::vector<CreateCall> createCalls;
};
} // namespace vela
