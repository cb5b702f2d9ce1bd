// The upgrader "MasonryWallDocUpgrade20200815": masonry walls get their type-list behaviour.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"
#include "DocumentUpgrader/QxTypeListBehaviorUpgrade.h"
#include "QxDebugWarning.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxStructure/QxStructureWallTypeListBehavior.h"

namespace
{
// Hands the masonry wall category to the shared UpgradeTypeListBehaviors with a factory that makes
// a new wall behaviour on each call. The null argument means that no geometry repair step is
// supplied.
void MasonryWallPropertyPaletteBehaviorDocUpgrade(void* document)
{
    qx::detail::UpgradeTypeListBehaviors(
        document, {{&qx::QuarrixCategoryUniIdentities::BICU_MASONRY_WALL},
                   false,
                   [] { return vela::MakeOwner<qx::QxStructureWallTypeListBehavior>(); },
                   nullptr,
                   qx::detail::DebugWarner("MasonryWallPropertyPaletteBehaviorDocUpgrade", QX_HERE)});
}

// The macro defines an object with a fixed name, so it can be used once per namespace in a source
// file.
QX_DOC_UPGRADER(3, MasonryWallPropertyPaletteBehaviorDocUpgrade);
} // namespace
