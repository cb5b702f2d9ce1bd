// The structure module's floor: a plate with a slope line, stored as its own element kind.
#pragma once

#include "QxStructure/IStructureFloor.h"
#include "QxStructure/StructurePlate.h"

namespace qx
{
/// The segment a floor falls along, copied from its slope line when the floor was built.
struct StructureFloorSlope
{
    vela::Vector3d start;
    vela::Vector3d end;
};

/// Stored as kind "qx::StructureFloor": the plate's fields and "slopeLineId", "slope" (null for a flat
/// floor, else {"start", "end"}).
class VELA_API StructureFloor : public StructurePlate, public IStructureFloor
{
public:
    explicit StructureFloor(const std::wstring& name = std::wstring());
    ~StructureFloor() override;

    vela::ElementId GetSlopeLineId() const override { return slopeLineId; }
    void SetSlopeLineId(const vela::ElementId& id) { slopeLineId = id; }
    const std::vector<vela::ElementId>& GetProfileCurveIds() const override
    {
        return StructurePlate::GetProfileCurveIds();
    }
    const std::optional<StructureFloorSlope>& GetSlope() const { return slope; }

    /// The rebuild of IStructureFloor::Edit.
    bool EditFrom(const StructureProfileInstanceEditElementInput& input);

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

private:
    vela::ElementId slopeLineId;
    std::optional<StructureFloorSlope> slope;
};
} // namespace qx
