// The structure module's slope line: a segment that a generic element carries and its transformation moves.
#include "QxStructure/StructureSlopeLine.h"

namespace qx
{
namespace
{
const vela::ExternalObjectKindRegistrar
    kind("qx::StructureSlopeLine", [] { return vela::OwnerPtr<vela::ExternalObject>(new StructureSlopeLine()); });
} // namespace

StructureSlopeLine::~StructureSlopeLine() = default;

std::string StructureSlopeLine::GetKind() const
{
    return "qx::StructureSlopeLine";
}
} // namespace qx
