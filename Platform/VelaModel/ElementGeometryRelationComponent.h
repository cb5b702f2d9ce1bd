// The platform's geometry relation component: an element's shape and its regeneration state, saved together.
#pragma once

#include "VelaModel/ElementRegenerationState.h"
#include "VelaModel/ElementShapeComponent.h"
#include "VelaModelInterface/IElementGeometryRelationComponent.h"

#include <nlohmann/json_fwd.hpp>

namespace vela
{
class VELA_API ElementGeometryRelationComponent : public IElementGeometryRelationComponent
{
public:
    ~ElementGeometryRelationComponent() override;

    IElementShapeComponent* GetShapeComponent() override;
    const IElementShapeComponent* GetShapeComponent() const override;
    IElementRegenerationState* GetRegenerationState() override;
    const IElementRegenerationState* GetRegenerationState() const override;

    /// {body: null or the body, needsRegeneration}; the switches below are not stored.
    void Save(nlohmann::json& out) const;
    void Load(const nlohmann::json& in);

    /// Accessors that answer null while their switch is set.
    struct Failures
    {
        bool noShapeComponent = false;
        bool noRegenerationState = false;
    } failures;

private:
    ElementShapeComponent shapeComponent;
    ElementRegenerationState regenerationState;
};
} // namespace vela
