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
nlohmann::json Points(const std::vector<vela::Vector3d>& points)
{
    nlohmann::json stored = nlohmann::json::array();
    for (const vela::Vector3d& point : points)
        stored.push_back(vela::storage::Vector(point));
    return stored;
}

// Reads an array entry by entry; throws for anything but an array.
template <class T, class ReadOne> std::vector<T> Entries(const nlohmann::json& stored, const char* what, ReadOne read)
{
    if (!stored.is_array())
        throw std::runtime_error(std::string(what) + " are not an array");
    std::vector<T> entries;
    for (const nlohmann::json& entry : stored)
        entries.push_back(read(entry));
    return entries;
}

std::vector<vela::Vector3d> Points(const nlohmann::json& stored)
{
    return Entries<vela::Vector3d>(stored, "plate points",
                                   [](const nlohmann::json& point) { return vela::storage::Vector(point); });
}

/// What a plate's thickness may be, set or read.
bool IsThickness(double value)
{
    return vela::storage::IsStorableNumber(value) && value > 0.0;
}

std::vector<vela::ElementId> Ids(const nlohmann::json& stored)
{
    return Entries<vela::ElementId>(stored, "plate curve ids",
                                    [](const nlohmann::json& id)
                                    {
                                        if (!id.is_number_integer())
                                            throw std::runtime_error("a plate curve id is not an integer");
                                        return vela::ElementId(id.get<std::int64_t>());
                                    });
}
} // namespace

StructurePlate::StructurePlate(const vela::UniIdentity& category, const std::wstring& name) : Instance(category, name)
{
}

StructurePlate::~StructurePlate() = default;

void StructurePlate::SetProfile(std::vector<vela::Vector3d> points)
{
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
    profileCurveIds = Ids(in.at("profileCurveIds"));
    profile = Points(in.at("profile"));
    const nlohmann::json& storedThickness = in.at("thickness");
    if (!storedThickness.is_number() || !IsThickness(storedThickness.get<double>()))
        throw std::runtime_error("a plate's thickness is not a positive number");
    thickness = storedThickness.get<double>();
    const nlohmann::json& storedBody = in.at("body");
    if (storedBody.is_null())
        body.reset();
    else
        body = StructurePlateBody{Points(storedBody.at("base")), vela::storage::Vector(storedBody.at("extrusion"))};
    const nlohmann::json& edits = in.at("edits");
    if (!edits.is_number_integer() || edits.get<std::int64_t>() < 0 || edits.get<std::int64_t>() > MaxEditCount)
        throw std::runtime_error("a plate's edit count is not a small count");
    editCount = edits.get<int>();
}

bool StructurePlate::Rebuild(const StructureProfileInstanceEditElementInput& input, const wchar_t* editName)
{
    if (input.modelLines.empty())
        return false;
    std::vector<vela::Vector3d> corners;
    for (const vela::IModelLine* line : input.modelLines)
    {
        if (!line)
            return false;
        corners.push_back(line->GetStartPoint());
    }
    profile = std::move(corners);
    GetStoredPositionBehavior().SetTransformMatrix(vela::Matrix4d::Identity());
    body = StructurePlateBody{profile, vela::Vector3d(0.0, 0.0, -thickness)};
    if (editCount < MaxEditCount)
        ++editCount;
    if (vela::Document* document = GetDocument())
        document->RecordCall(std::wstring(editName) + L" " + std::to_wstring(GetElementId().AsInt64()) +
                             (input.slopeLine ? L" with a slope line" : L""));
    return true;
}
} // namespace qx
