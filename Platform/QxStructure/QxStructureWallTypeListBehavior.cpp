// The type list of a masonry or shear wall.
#include "QxStructure/QxStructureWallTypeListBehavior.h"

namespace qx
{
namespace
{
const vela::NdbObjectKindRegistrar kind("qx::QxStructureWallTypeListBehavior",
                                        [] { return vela::MakeOwner<QxStructureWallTypeListBehavior>(); });
} // namespace

QxStructureWallTypeListBehavior::QxStructureWallTypeListBehavior() = default;
QxStructureWallTypeListBehavior::~QxStructureWallTypeListBehavior() = default;

std::string QxStructureWallTypeListBehavior::GetSchematicKind() const
{
    return "qx::QxStructureWallTypeListBehavior";
}
} // namespace qx
