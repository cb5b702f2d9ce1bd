// The platform's geometry relation component: an element's shape and its regeneration state, saved together.
#include "VelaModel/ElementGeometryRelationComponent.h"

#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

namespace vela
{
// Gives access to an element's shape and its regeneration state, and stores the two in one JSON
// object. The getters answer null while the matching flag in failures is set. Save and Load use
// the members directly, so those flags do not affect what is written or read.
GraphicsElementShape::~GraphicsElementShape() = default;
ElementShapeComponent::~ElementShapeComponent() = default;
ElementRegenerationState::~ElementRegenerationState() = default;
ElementGeometryRelationComponent::~ElementGeometryRelationComponent() = default;

IElementShapeComponent* ElementGeometryRelationComponent::GetShapeComponent()
{
    return failures.noShapeComponent ? nullptr : &shapeComponent;
}

const IElementShapeComponent* ElementGeometryRelationComponent::GetShapeComponent() const
{
    return failures.noShapeComponent ? nullptr : &shapeComponent;
}

IElementRegenerationState* ElementGeometryRelationComponent::GetRegenerationState()
{
    return failures.noRegenerationState ? nullptr : &regenerationState;
}

const IElementRegenerationState* ElementGeometryRelationComponent::GetRegenerationState() const
{
    return failures.noRegenerationState ? nullptr : &regenerationState;
}

void ElementGeometryRelationComponent::Save(nlohmann::json& out) const
{
    const IGraphicsBRepBody* body = shapeComponent.GetGraphicsElementShape()->GetBody();
    // A shape without a body is written as an explicit null, so the key is there for Load to look
    // up.
    out["body"] = body ? GraphicsBRepBody::Save(*body) : nlohmann::json();
    out["needsRegeneration"] = regenerationState.GetNeedsRegeneration();
}

void ElementGeometryRelationComponent::Load(const nlohmann::json& in)
{
    const nlohmann::json& storedBody = storage::Field(in, "body");
    // Stays empty for a stored null and is still handed to SetBody below.
    OwnerPtr<IGraphicsBRepBody> body;
    if (!storedBody.is_null())
        body = GraphicsBRepBody::Load(storedBody);
    // Read before anything is set: if the body or this flag cannot be read and an exception is
    // thrown, the shape and the regeneration state both keep their former values.
    const bool needs = storage::Bool(storage::Field(in, "needsRegeneration"));
    shapeComponent.GetGraphicsElementShape()->SetBody(std::move(body));
    regenerationState.SetNeedsRegeneration(needs);
}
} // namespace vela
