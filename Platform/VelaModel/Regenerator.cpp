// The platform's regenerator: rebuilds the bodies of instances that need regeneration, and records its calls.
#include "VelaModel/Regenerator.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/Instance.h"

namespace vela
{
namespace
{
const DocumentPartRegistrar part([](Document& document) { return MakeOwner<Regenerator>(document); });

void Regenerate(Document& document, Instance& instance)
{
    ElementGeometryRelationComponent* geometry = instance.GetGeometryRelationComponent();
    if (!geometry || !geometry->GetRegenerationState() || !geometry->GetShapeComponent() ||
        !geometry->GetRegenerationState()->GetNeedsRegeneration())
        return;
    const auto* type = dynamic_cast<const ElementType*>(document.GetElement(instance.GetTypeId()));
    const IElementPositionBehavior* position = instance.GetPositionBehavior();
    if (!type || !position)
        return;
    // A type whose size makes no body (zero or negative) leaves the instance as it was, still flagged.
    OwnerPtr<GraphicsBRepBody> body = GraphicsBRepBody::Box(type->GetSize(), position->GetTransformMatrix());
    if (!body)
        return;
    geometry->GetShapeComponent()->GetGraphicsElementShape()->SetBody(std::move(body));
    geometry->GetRegenerationState()->SetNeedsRegeneration(false);
}
} // namespace

Regenerator::~Regenerator() = default;

void Regenerator::RegenerateElements(const std::vector<ElementId>& ids)
{
    if (testcontrol::IsCallRecording())
        calls.push_back(ids);
    for (const ElementId& id : ids)
        if (auto* instance = dynamic_cast<Instance*>(document.GetElement(id)))
            Regenerate(document, *instance);
}
} // namespace vela
