// The type list of a door or a window: a switch of type needs the opening's body rebuilt.
#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"

#include "VelaModel/Instance.h"

namespace qx
{
namespace
{
const vela::NdbObjectKindRegistrar kind("qx::QxDoorOrWindowTypeListBehavior",
                                        [] { return vela::MakeOwner<QxDoorOrWindowTypeListBehavior>(); });
} // namespace

QxDoorOrWindowTypeListBehavior::QxDoorOrWindowTypeListBehavior() = default;
QxDoorOrWindowTypeListBehavior::~QxDoorOrWindowTypeListBehavior() = default;

std::string QxDoorOrWindowTypeListBehavior::GetSchematicKind() const
{
    return "qx::QxDoorOrWindowTypeListBehavior";
}

void QxDoorOrWindowTypeListBehavior::AfterSwitch(vela::Instance& instance)
{
    if (vela::IElementGeometryRelationComponent* geometry = instance.GetGeometryRelationComponent())
        if (vela::IElementRegenerationState* state = geometry->GetRegenerationState())
            state->SetNeedsRegeneration(true);
}
} // namespace qx
