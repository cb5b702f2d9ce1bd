// External data of a kind this application does not know, kept as it was stored so that saving writes it back.
#pragma once

#include "VelaModel/NdbObjectSchematic.h"
#include "VelaModelInterface/IExternalData.h"

#include <nlohmann/json.hpp>

namespace vela
{
class VELA_API UnknownExternalData : public NdbObjectSchematic, public IExternalData
{
public:
    UnknownExternalData(std::string kind, nlohmann::json fields);
    ~UnknownExternalData() override;

    std::string GetSchematicKind() const override { return kind; }
    void SaveSchematic(nlohmann::json& out) const override;
    void LoadSchematic(const nlohmann::json& in) override;

    bool SetOwnerElement(IElement* element) override;
    IElement* GetOwnerElement() const override { return owner; }

private:
    std::string kind;
    nlohmann::json fields;
    IElement* owner = nullptr;
};
} // namespace vela
