// What floors and raft foundations share: an instance outlined by a profile, with its curves and prism body.
#pragma once

#include "QxStructure/StructureProfileInstanceEditElementInput.h"
#include "VelaModel/Instance.h"
#include "VelaModelInterface/IDocument.h"

#include <optional>
#include <vector>

namespace qx
{
/// The solid of a plate: its profile swept along the extrusion vector.
struct StructurePlateBody
{
    std::vector<vela::Vector3d> base;
    vela::Vector3d extrusion;

    friend bool operator==(const StructurePlateBody& a, const StructurePlateBody& b)
    {
        return a.base == b.base && a.extrusion == b.extrusion;
    }
};

/// Stored with the instance's fields and "profileCurveIds", "profile" (points in the plate's own
/// coordinates), "thickness", "body" (null or {"base", "extrusion"}) and "edits" (how often it was rebuilt).
class VELA_API StructurePlate : public vela::Instance
{
public:
    StructurePlate(const vela::UniIdentity& category, const std::wstring& name);
    ~StructurePlate() override;

    const std::vector<vela::ElementId>& GetProfileCurveIds() const { return profileCurveIds; }
    void SetProfileCurveIds(std::vector<vela::ElementId> ids) { profileCurveIds = std::move(ids); }
    /// The corners of the outline, in the plate's own coordinates.
    const std::vector<vela::Vector3d>& GetProfile() const { return profile; }
    /// Points that are not all finite are refused: the profile stays.
    void SetProfile(std::vector<vela::Vector3d> points);
    double GetThickness() const { return thickness; }
    /// A thickness that is not a finite positive number is refused: the thickness stays.
    void SetThickness(double value);
    /// The solid, or none before the plate was first built.
    const std::optional<StructurePlateBody>& GetBody() const { return body; }
    /// The edits counted, up to MaxEditCount, where the count stays.
    int GetEditCount() const { return editCount; }
    static constexpr int MaxEditCount = 1000000;

    /// The corners of the outline where the placement puts them in the document.
    std::vector<vela::Vector3d> GetWorldOutline() const;

    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

protected:
    /// Takes the profile from the input's model lines (their start points, in order), sets the placement to
    /// identity, since the lines already stand where the placement put the old profile, and builds the body
    /// downwards by the thickness. Notes the edit as "editName id" in the document's call record, followed by
    /// " with a slope line" when the input carries one. False, changing nothing, when the input holds no
    /// model line or a null one.
    bool Rebuild(const StructureProfileInstanceEditElementInput& input, const wchar_t* editName);

private:
    std::vector<vela::ElementId> profileCurveIds;
    std::vector<vela::Vector3d> profile;
    double thickness = 120.0;
    std::optional<StructurePlateBody> body;
    int editCount = 0;
};

/// Edits the plate of kind Plate that the input's id names in the input's document through its EditFrom;
/// null when there is none or the edit refuses the input.
template <class Plate> Plate* EditPlate(const StructureProfileInstanceEditElementInput* input)
{
    if (!input || !input->document)
        return nullptr;
    auto* plate = dynamic_cast<Plate*>(input->document->GetElement(input->elementId));
    return plate && plate->EditFrom(*input) ? plate : nullptr;
}
} // namespace qx
