// The structure module's floor: a plate with a slope line, stored as its own element kind.
#include "QxStructure/StructureFloor.h"

#include "QxStructure/IStructureSlopeLine.h"
#include "VelaModel/JsonStorage.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <stdexcept>

namespace qx
{
namespace
{
// Registers the floor's factory under the same kind name that GetKind returns, and adds an
// optional slope segment to what the plate keeps. An edit passes through StructurePlate::Rebuild
// first and touches the slope only when that succeeds. Saving and loading likewise let the plate
// handle its fields before the slope's.
const vela::ElementKindRegistrar kind("qx::StructureFloor",
                                      [] { return vela::OwnerPtr<vela::Element>(new StructureFloor()); });
} // namespace

StructureFloor::StructureFloor(const std::wstring& name)
    : StructurePlate(vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR, name)
{
}

StructureFloor::~StructureFloor() = default;

bool StructureFloor::EditFrom(const StructureProfileInstanceEditElementInput& input)
{
    // Rebuild refuses before it changes anything, so leaving here keeps the old slope together
    // with the old profile.
    if (!Rebuild(input, L"qx::IStructureFloor::Edit"))
        return false;
    // The end points are copied, so later changes to the line do not reach the floor until another
    // edit; slopeLineId is left alone.
    if (input.slopeLine)
        slope = StructureFloorSlope{input.slopeLine->GetStartPoint(), input.slopeLine->GetEndPoint()};
    else
        slope.reset();
    return true;
}

std::string StructureFloor::GetKind() const
{
    return "qx::StructureFloor";
}

void StructureFloor::SaveFields(nlohmann::json& out) const
{
    StructurePlate::SaveFields(out);
    out["slopeLineId"] = vela::storage::Id(slopeLineId);
    // A flat floor writes an explicit null, which LoadFields tests for after looking up the key.
    out["slope"] = slope ? nlohmann::json{{"start", vela::storage::Vector(slope->start)},
                                          {"end", vela::storage::Vector(slope->end)}}
                         : nlohmann::json();
}

void StructureFloor::LoadFields(const nlohmann::json& in)
{
    StructurePlate::LoadFields(in);
    using vela::storage::Field;
    slopeLineId = vela::storage::StrictId(Field(in, "slopeLineId"));
    const nlohmann::json& storedSlope = Field(in, "slope");
    if (storedSlope.is_null())
        slope.reset();
    else
        slope = StructureFloorSlope{vela::storage::Vector(Field(storedSlope, "start")),
                                    vela::storage::Vector(Field(storedSlope, "end"))};
}
} // namespace qx
