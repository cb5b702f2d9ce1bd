// The structure module's raft foundation: a plate without a slope, stored as its own element kind.
#pragma once

#include "QxStructure/IStructureRaftFoundation.h"
#include "QxStructure/StructurePlate.h"

namespace qx
{
/// Stored as kind "qx::StructureRaftFoundation" with the plate's fields.
class VELA_API StructureRaftFoundation : public StructurePlate, public IStructureRaftFoundation
{
public:
    explicit StructureRaftFoundation(const std::wstring& name = std::wstring());
    ~StructureRaftFoundation() override;

    const std::vector<vela::ElementId>& GetProfileCurveIds() const override
    {
        return StructurePlate::GetProfileCurveIds();
    }

    /// The rebuild of IStructureRaftFoundation::Edit.
    bool EditFrom(const StructureProfileInstanceEditElementInput& input);

    std::string GetKind() const override;
};
} // namespace qx
