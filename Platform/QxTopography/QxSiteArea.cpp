// A site area: a region of the site drawn as a closed outline in plan, with its name and area shown as text.
#include "QxTopography/QxSiteArea.h"

#include "VelaModel/JsonStorage.h"

#include <cmath>
#include <stdexcept>

namespace qx
{
namespace
{
// Keeps a plan outline beside a text position, an area value and two display flags. CalculateArea
// and CalculateCenter measure the outline afresh on each call and store nothing; the stored area
// and text position change only through their setters, loading or, for the position, Transform.
// Refresh and the setters note their name in a bounded call record before they do anything else,
// so a refused value still shows up there.
const vela::ExternalObjectKindRegistrar kind("qx::QxSiteArea",
                                             [] { return vela::OwnerPtr<vela::ExternalObject>(new QxSiteArea()); });

/// Twice the signed area of the outline in plan.
double TwiceSignedArea(const std::vector<vela::Vector3d>& outline)
{
    // Shoelace sum: positive for a counterclockwise outline, negative for a clockwise one. The
    // rectangle (0,0), (4,0), (4,3), (0,3) gives 0 + 12 + 12 + 0 = 24, twice its area of 12. An
    // empty outline gives 0.
    double sum = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const vela::Vector3d& a = outline[i];
        // The modulo joins the last point to the first, so the outline need not repeat its first
        // point at the end.
        const vela::Vector3d& b = outline[(i + 1) % outline.size()];
        sum += a.X() * b.Y() - b.X() * a.Y();
    }
    return sum;
}

/// What an area may be, set or read: a finite number from 0.
bool IsStorableArea(double value)
{
    return vela::storage::IsStorableNumber(value) && value >= 0.0;
}
} // namespace

QxSiteArea::QxSiteArea(std::vector<vela::Vector3d> outline) : outline(std::move(outline))
{
    // Needs this->: the parameter of the same name has been moved from by now.
    for (const vela::Vector3d& point : this->outline)
        if (!point.IsFinite())
            throw std::invalid_argument("a point of a site area is not finite");
}

QxSiteArea::~QxSiteArea() = default;
VELA_DEFINE_QUERY_OBJECT(QxSiteArea, vela::ExternalObject, "qx::QxSiteArea")

double QxSiteArea::CalculateArea() const
{
    // The absolute value makes the drawing direction irrelevant. Parts of a self-crossing outline
    // that run in opposite directions cancel each other.
    return outline.size() < 3 ? 0.0 : std::abs(TwiceSignedArea(outline)) / 2.0;
}

vela::Vector3d QxSiteArea::CalculateCenter() const
{
    if (outline.empty())
        return vela::Vector3d();
    vela::Vector3d sum;
    for (const vela::Vector3d& point : outline)
        sum = sum + point;
    const vela::Vector3d mean = sum * (1.0 / static_cast<double>(outline.size()));
    if (outline.size() < 3)
        return mean;
    // The sign is kept: for a clockwise outline both this and the cross products below are
    // negative, and the quotient comes out right.
    const double twiceArea = TwiceSignedArea(outline);
    double x = 0.0;
    double y = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const vela::Vector3d& a = outline[i];
        const vela::Vector3d& b = outline[(i + 1) % outline.size()];
        const double cross = a.X() * b.Y() - b.X() * a.Y();
        x += (a.X() + b.X()) * cross;
        y += (a.Y() + b.Y()) * cross;
    }
    // The centroid divides by six times the area, which is three times twiceArea. For the 4 by 3
    // rectangle x is 144 / 72 = 2 and y is 108 / 72 = 1.5.
    x /= 3.0 * twiceArea;
    y /= 3.0 * twiceArea;
    // A zero or vanishing area leaves no centroid to divide out.
    if (twiceArea == 0.0 || !std::isfinite(x) || !std::isfinite(y))
        return mean;
    return vela::Vector3d(x, y, mean.Z());
}

void QxSiteArea::Record(const char* call)
{
    // Trims in blocks, so that most calls move nothing: the 33rd call drops the oldest 16 of 32
    // and leaves 17 with itself.
    if (calls.size() == 2 * maxRecordedCalls)
        calls.erase(calls.begin(), calls.begin() + maxRecordedCalls);
    // Only the pointer is kept, so callers must pass text that outlives the object, such as a
    // literal.
    calls.push_back(call);
}

bool QxSiteArea::Refresh()
{
    Record("Refresh");
    return true;
}

void QxSiteArea::SetTextPosition(const vela::Vector3d& position)
{
    Record("SetTextPosition");
    if (position.IsFinite())
        textPosition = position;
}

void QxSiteArea::SetArea(double value)
{
    Record("SetArea");
    if (IsStorableArea(value))
        area = value;
}

void QxSiteArea::SetShowName(bool show)
{
    Record("SetShowName");
    showName = show;
}

void QxSiteArea::SetShowArea(bool show)
{
    Record("SetShowArea");
    showArea = show;
}

std::string QxSiteArea::GetKind() const
{
    // Must stay the same text as the kind registered above, under which stored objects are made
    // again.
    return "qx::QxSiteArea";
}

void QxSiteArea::SaveFields(nlohmann::json& out) const
{
    nlohmann::json points = nlohmann::json::array();
    for (const vela::Vector3d& point : outline)
        points.push_back(vela::storage::Vector(point));
    out["outline"] = std::move(points);
    out["textPosition"] = vela::storage::Vector(textPosition);
    out["area"] = area;
    out["showName"] = showName;
    out["showArea"] = showArea;
}

void QxSiteArea::LoadFields(const nlohmann::json& in)
{
    using vela::storage::Field;
    // Gathered aside, so that a damaged point leaves the present outline standing.
    std::vector<vela::Vector3d> loaded;
    for (const nlohmann::json& point : vela::storage::Array(Field(in, "outline")))
        loaded.push_back(vela::storage::Vector(point));
    const nlohmann::json& storedArea = Field(in, "area");
    const double storedValue = vela::storage::Number(storedArea);
    // The same test as in SetArea, so whatever the setter accepts can be read back.
    if (!IsStorableArea(storedValue))
        vela::storage::Damaged(storedArea, "a number from 0 expected");
    textPosition = vela::storage::Vector(Field(in, "textPosition"));
    area = storedValue;
    showName = vela::storage::Bool(Field(in, "showName"));
    showArea = vela::storage::Bool(Field(in, "showArea"));
    outline = std::move(loaded);
    calls.clear();
}

bool QxSiteArea::Transform(const vela::Matrix4d& matrix)
{
    // All points and the text position are moved aside first; if one result is not finite, the
    // object stays wholly as it was. The stored area is not touched by any matrix.
    std::vector<vela::Vector3d> moved;
    moved.reserve(outline.size());
    for (const vela::Vector3d& point : outline)
        if (!moved.emplace_back(matrix.TransformPoint(point)).IsFinite())
            return false;
    const vela::Vector3d movedText = matrix.TransformPoint(textPosition);
    if (!movedText.IsFinite())
        return false;
    outline = std::move(moved);
    textPosition = movedText;
    return true;
}
} // namespace qx
