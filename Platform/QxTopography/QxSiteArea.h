// A site area: a region of the site drawn as a closed outline in plan, with its name and area shown as text.
#pragma once

#include "VelaMathInterface/Vector3d.h"
#include "VelaModel/ExternalObject.h"

#include <string>
#include <vector>

namespace qx
{
/// The external object of a generic element. Stored as kind "qx::QxSiteArea" with "outline" (points),
/// "textPosition", "area", "showName" and "showArea".
class VELA_API QxSiteArea : public vela::ExternalObject
{
public:
    /// Throws std::invalid_argument for an outline point that is not finite, as loading refuses one.
    explicit QxSiteArea(std::vector<vela::Vector3d> outline = {});
    ~QxSiteArea() override;
    VELA_DECLARE_QUERY_OBJECT()

    const std::vector<vela::Vector3d>& GetOutline() const { return outline; }
    /// The area enclosed by the outline in plan; 0 for fewer than three points.
    double CalculateArea() const;
    /// The centroid of the enclosed region in plan, at the points' mean height; the mean of the points
    /// where the outline encloses nothing, the origin for no points.
    vela::Vector3d CalculateCenter() const;
    bool Refresh() override;

    const vela::Vector3d& GetTextPosition() const { return textPosition; }
    /// A position that is not finite (the centre of an outline too large to sum) is refused: the text stays.
    void SetTextPosition(const vela::Vector3d& position);
    double GetArea() const { return area; }
    /// An area that is negative or not finite (that of an outline too large to measure) is refused: the area
    /// stays as it was.
    void SetArea(double value);
    bool GetShowName() const { return showName; }
    void SetShowName(bool show);
    bool GetShowArea() const { return showArea; }
    void SetShowArea(bool show);

    /// The names of the calls received since the object was made or loaded, in order, of the last 16 at least;
    /// not stored.
    std::vector<std::string> GetCallRecord() const { return {calls.begin(), calls.end()}; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    /// Throws for a missing field, a value that is no finite number or a negative area.
    void LoadFields(const nlohmann::json& in) override;
    bool Transform(const vela::Matrix4d& matrix) override;

private:
    static constexpr std::size_t maxRecordedCalls = 16;
    void Record(const char* call);

    std::vector<vela::Vector3d> outline;
    vela::Vector3d textPosition;
    double area = 0.0;
    bool showName = false;
    bool showArea = false;
    std::vector<const char*> calls;
};
} // namespace qx
