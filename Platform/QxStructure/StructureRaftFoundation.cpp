// The structure module's raft foundation: a plate without a slope, stored as its own element kind.
#include "QxStructure/StructureRaftFoundation.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace qx
{
namespace
{
const vela::ElementKindRegistrar kind("qx::StructureRaftFoundation",
                                      [] { return vela::OwnerPtr<vela::Element>(new StructureRaftFoundation()); });
} // namespace

StructureRaftFoundation::StructureRaftFoundation(const std::wstring& name)
    : StructurePlate(vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FOUNDATION, name)
{
}

StructureRaftFoundation::~StructureRaftFoundation() = default;

bool StructureRaftFoundation::EditFrom(const StructureProfileInstanceEditElementInput& input)
{
    return Rebuild(input, L"qx::IStructureRaftFoundation::Edit");
}

std::string StructureRaftFoundation::GetKind() const
{
    return "qx::StructureRaftFoundation";
}
} // namespace qx
