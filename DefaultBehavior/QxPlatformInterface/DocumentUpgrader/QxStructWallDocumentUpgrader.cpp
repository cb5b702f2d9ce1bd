// The upgrader "WallDocUpgrade20200815": shear walls get their type-list behaviour.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"
#include "DocumentUpgrader/QxTypeListBehaviorUpgrade.h"
#include "QxDebugWarning.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxStructure/QxStructureWallTypeListBehavior.h"

namespace
{
// Hands the shared walk a single category, shear walls, with a factory that makes one new
// behaviour per instance still lacking one; the basic-information check is off, no follow-up step
// is given, and the walk itself does the null and family-document checks.
void WallPropertyPaletteBehaviorDocUpgrade(void* document)
{
    qx::detail::UpgradeTypeListBehaviors(document,
                                         {{&qx::QuarrixCategoryUniIdentities::BICU_SHEAR_WALL},
                                          false,
                                          [] { return vela::MakeOwner<qx::QxStructureWallTypeListBehavior>(); },
                                          nullptr,
                                          qx::detail::DebugWarner("WallPropertyPaletteBehaviorDocUpgrade", QX_HERE)});
}

QX_DOC_UPGRADER(6, WallPropertyPaletteBehaviorDocUpgrade);
} // namespace
