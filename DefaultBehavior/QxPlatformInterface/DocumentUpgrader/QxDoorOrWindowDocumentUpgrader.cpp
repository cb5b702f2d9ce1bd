// The upgrader "DoorOrWindowDocUpgrade20200831": doors and windows get their type-list behaviour, and those without
// a body are made to regenerate.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"
#include "DocumentUpgrader/QxTypeListBehaviorUpgrade.h"
#include "QxDebugWarning.h"

#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "QxStructure/TarnGraphicsNodeUtils.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
/// A door or window without a body is flagged; it is regenerated at once when it stands in a host instance.
void RepairGeometry(vela::IDocument& document, vela::IInstance& instance, const qx::detail::UpgradeWarning& warn)
{
    vela::IElementGeometryRelationComponent* pGeometryRelationComponent = instance.GetGeometryRelationComponent();
    if (!pGeometryRelationComponent)
    {
        warn(QX_HERE, L"pGeometryRelationComponent为空");
        return;
    }
    vela::IElementShapeComponent* pShapeComponent = pGeometryRelationComponent->GetShapeComponent();
    if (!pShapeComponent)
    {
        warn(QX_HERE, L"无效的指针");
        return;
    }
    // An instance whose shape already yields a body needs no repair; everything below is for those
    // without one.
    if (qx::TarnGraphicsNodeUtils::GetGRepBody(&document, pShapeComponent->GetGraphicsElementShape()))
        return;
    vela::IElementRegenerationState* pRegenerationState = pGeometryRelationComponent->GetRegenerationState();
    if (!pRegenerationState)
    {
        warn(QX_HERE, L"无效的指针");
        return;
    }
    // Set before the regenerator is looked up, so the mark remains even when there is no
    // regenerator or no host instance.
    pRegenerationState->SetNeedsRegeneration(true);
    vela::IRegenerator* pRegenerator = document.GetRegenerator();
    if (!pRegenerator)
    {
        warn(QX_HERE, L"pRegenerator为空");
        return;
    }
    // The cast gives null for a host that is not an instance; such a door or window keeps only the
    // mark set above.
    if (vela::quick_cast<vela::IInstance>(document.GetElement(instance.GetHostElementId())))
        pRegenerator->RegenerateElements({instance.GetElementId()});
}

// Leaves the walk over the document to the shared UpgradeTypeListBehaviors and supplies what is
// particular to this upgrade: the door and window categories, a factory that makes a new behaviour
// on each call, RepairGeometry as the repair step, and a warner that reports under this routine's
// name.
void DoorOrWindowPropertyPaletteBehaviorDocUpgrade(void* document)
{
    qx::detail::UpgradeTypeListBehaviors(
        document,
        {{&vela::BuiltInCategoryUniIdentities::BICU_NEW_DOOR, &vela::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW},
         true,
         [] { return vela::MakeOwner<qx::QxDoorOrWindowTypeListBehavior>(); },
         RepairGeometry,
         qx::detail::DebugWarner("DoorOrWindowPropertyPaletteBehaviorDocUpgrade", QX_HERE)});
}

// Row numbers start at 1: the registrar reads DocUpgraderRows[row - 1], so this takes entry 0.
QX_DOC_UPGRADER(1, DoorOrWindowPropertyPaletteBehaviorDocUpgrade);
} // namespace
