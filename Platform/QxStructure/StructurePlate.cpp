// What floors and raft foundations share: an instance outlined by a profile, with its curves and prism body.
#include "QxStructure/StructurePlate.h"

#include "VelaModel/JsonStorage.h"
#include "VelaModelInterface/IModelLine.h"

#include <cmath>
#include <stdexcept>

namespace qx
{
namespace
{
// Keeps a plate's outline, thickness and prism body, and moves them to and from JSON through the
// local helpers. SetProfile and SetThickness change just their own field; the body is computed in
// Rebuild, from the new corners and the current thickness, and otherwise stays as it was or as it
// was loaded. Rebuild checks its input first, then replaces profile, placement and body, counts
// the edit and notes it in the document.
nlohmann::json Points(const std::vector<vela::Vector3d>& points)
{
    nlohmann::json stored = nlohmann::json::array();
    for (const vela::Vector3d& point : points)
        stored.push_back(vela::storage::Vector(point));
    return stored;
}

// Reads an array entry by entry; throws for anything but an array.
template <class T, class ReadOne> std::vector<T> Entries(const nlohmann::json& stored, ReadOne read)
{
    std::vector<T> entries;
    for (const nlohmann::json& entry : vela::storage::Array(stored))
        entries.push_back(read(entry));
    return entries;
}

std::vector<vela::Vector3d> Points(const nlohmann::json& stored)
{
    return Entries<vela::Vector3d>(stored, [](const nlohmann::json& point) { return vela::storage::Vector(point); });
}

/// What a plate's thickness may be, set or read.
bool IsThickness(double value)
{
    // Zero is refused along with negative values, since it would give the body an extrusion of no
    // length.
    return vela::storage::IsStorableNumber(value) && value > 0.0;
}

std::vector<vela::ElementId> Ids(const nlohmann::json& stored)
{
    return Entries<vela::ElementId>(stored, [](const nlohmann::json& id) { return vela::storage::StrictId(id); });
}
} // namespace

StructurePlate::StructurePlate(const vela::UniIdentity& category, const std::wstring& name) : Instance(category, name)
{
}

StructurePlate::~StructurePlate() = default;

void StructurePlate::SetProfile(std::vector<vela::Vector3d> points)
{
    // All points are checked before the move, so a single bad one refuses the whole list; an empty
    // list passes and clears the profile.
    for (const vela::Vector3d& point : points)
        if (!point.IsFinite())
            return;
    profile = std::move(points);
}

void StructurePlate::SetThickness(double value)
{
    if (IsThickness(value))
        thickness = value;
}

std::vector<vela::Vector3d> StructurePlate::GetWorldOutline() const
{
    // After a rebuild the placement is identity, so the outline equals the profile until the
    // placement changes.
    const vela::Matrix4d placement = GetStoredPositionBehavior().GetTransformMatrix();
    std::vector<vela::Vector3d> outline;
    for (const vela::Vector3d& point : profile)
        outline.push_back(placement.TransformPoint(point));
    return outline;
}

void StructurePlate::SaveFields(nlohmann::json& out) const
{
    Instance::SaveFields(out);
    nlohmann::json ids = nlohmann::json::array();
    for (const vela::ElementId& id : profileCurveIds)
        ids.push_back(vela::storage::Id(id));
    out["profileCurveIds"] = std::move(ids);
    out["profile"] = Points(profile);
    out["thickness"] = thickness;
    out["body"] =
        body ? nlohmann::json{{"base", Points(body->base)}, {"extrusion", vela::storage::Vector(body->extrusion)}}
             : nlohmann::json();
    out["edits"] = editCount;
}

void StructurePlate::LoadFields(const nlohmann::json& in)
{
    Instance::LoadFields(in);
    using vela::storage::Field;
    profileCurveIds = Ids(Field(in, "profileCurveIds"));
    profile = Points(Field(in, "profile"));
    const nlohmann::json& storedThickness = Field(in, "thickness");
    thickness = vela::storage::Number(storedThickness);
    // The value went into the member without passing SetThickness, so the same rule is applied
    // here; a stored 0 is reported as damaged.
    if (!IsThickness(thickness))
        vela::storage::Damaged(storedThickness, "a positive number expected");
    const nlohmann::json& storedBody = Field(in, "body");
    if (storedBody.is_null())
        body.reset();
    else
        body = StructurePlateBody{Points(Field(storedBody, "base")),
                                  vela::storage::Vector(Field(storedBody, "extrusion"))};
    editCount = vela::storage::Integer<int>(Field(in, "edits"), 0, MaxEditCount);
}

bool StructurePlate::Rebuild(const StructureProfileInstanceEditElementInput& input, const wchar_t* editName)
{
    if (input.modelLines.empty())
        return false;
    // Corners are gathered apart from the profile, so a null line late in the list leaves the
    // plate as it was.
    std::vector<vela::Vector3d> corners;
    for (const vela::IModelLine* line : input.modelLines)
    {
        if (!line)
            return false;
        // End points are not read: four lines give four corners.
        corners.push_back(line->GetStartPoint());
    }
    profile = std::move(corners);
    GetStoredPositionBehavior().SetTransformMatrix(vela::Matrix4d::Identity());
    // Needs the new profile already in place, because the base is copied from it. With the initial
    // thickness of 120 the extrusion is (0, 0, -120), so a corner at z = 0 has its counterpart at
    // z = -120.
    body = StructurePlateBody{profile, vela::Vector3d(0.0, 0.0, -thickness)};
    // Stopping at the limit keeps the saved count within the range LoadFields accepts.
    if (editCount < MaxEditCount)
        ++editCount;
    // Without a document the rebuild still succeeds and just the note is skipped. A floor with id
    // 42 and a slope line is noted as "qx::IStructureFloor::Edit 42 with a slope line".
    if (vela::Document* document = GetDocument())
        document->RecordCall(std::wstring(editName) + L" " + std::to_wstring(GetElementId().AsInt64()) +
                             (input.slopeLine ? L" with a slope line" : L""));
    return true;
}
} // namespace qx
