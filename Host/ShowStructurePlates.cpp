// "show": each structural plate's placement, its profile and where that profile stands in the document.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "QxStructure/StructureFloor.h"
#include "QxStructure/StructureRaftFoundation.h"
#include "VelaModelInterface/UniIdentity.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace
{
// At most three decimals, and no "-0" from rounding noise, so that equal outlines print alike.
std::string Number(double value)
{
    // 0.0005 is half of the last decimal shown, so anything smaller would round to zero anyway.
    // Without this step -0.0004 would be formatted as "-0.000" and trimmed to "-0".
    if (std::fabs(value) < 0.0005)
        value = 0.0;
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << value;
    std::string shown = text.str();
    // Three decimals are always written, so there is a point that stops the trimming before the
    // whole part: 2.500 becomes "2.5", and 100.000 becomes "100." and then "100" once the point is
    // dropped below.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

std::string Points(const std::vector<vela::Vector3d>& points)
{
    // The results of Points and Ids start with a space, in the empty case too, so callers put them
    // directly after a colon.
    if (points.empty())
        return " (none)";
    std::string text;
    for (const vela::Vector3d& point : points)
        text += " (" + Number(point.X()) + ", " + Number(point.Y()) + ", " + Number(point.Z()) + ")";
    return text;
}

std::string Placement(const vela::Matrix4d& matrix)
{
    // An identity placement is named by a word, which makes plates without a transformation easy
    // to tell from moved ones.
    if (matrix == vela::Matrix4d::Identity())
        return "identity";
    std::string text;
    // Prints rows 0 to 2 with their four columns, each row in brackets; the last row of the matrix
    // is left out.
    for (int row = 0; row < 3; ++row)
    {
        text += row ? " [" : "[";
        for (int column = 0; column < 4; ++column)
            text += (column ? " " : "") + Number(matrix.Get(row, column));
        text += "]";
    }
    return text;
}

std::string Ids(const std::vector<vela::ElementId>& ids)
{
    std::string text;
    for (const vela::ElementId& id : ids)
        text += " " + std::to_string(id.AsInt64());
    return ids.empty() ? " (none)" : text;
}

const host::ShowPrinterRegistrar printer({
    400,
    [](vela::Document& document, std::ostream& out)
    {
        // The plates are collected first so that their number can stand above the rows. The cast
        // to the base class takes in floors and other plates alike.
        std::vector<qx::StructurePlate*> plates;
        for (vela::IElement* element : document.GetAllElements())
            if (auto* plate = dynamic_cast<qx::StructurePlate*>(element))
                plates.push_back(plate);
        out << "structural plates: " << plates.size() << '\n';
        for (qx::StructurePlate* plate : plates)
        {
            // Stays null for a plate that is not a floor. Such a plate is labelled a raft
            // foundation, so a further class derived from StructurePlate would need a case of its
            // own here.
            auto* floor = dynamic_cast<qx::StructureFloor*>(plate);
            out << "  " << plate->GetElementId().AsInt64() << ' ' << (floor ? "floor" : "raft foundation") << " \""
                << host::NameOf(*plate) << "\": edits " << plate->GetEditCount() << ", body "
                << (plate->GetBody() ? "prism" : "none") << '\n'
                << "    placement: " << Placement(plate->GetStoredPositionBehavior().GetTransformMatrix()) << '\n'
                << "    profile curves:" << Ids(plate->GetProfileCurveIds()) << '\n';
            // The slope line and the slope are read through floor and so only for floors. The two
            // are shown separately: a floor may have a line id and yet no slope, which then prints
            // as "none".
            if (floor)
                out << "    slope line: " << floor->GetSlopeLineId().AsInt64() << ", slope"
                    << (floor->GetSlope() ? Points({floor->GetSlope()->start, floor->GetSlope()->end}) : " none")
                    << '\n';
            else
                out << "    slope line: none\n";
            // The stored profile and the world outline are printed one above the other in the same
            // number format, so a plate whose outline differs from its profile can be spotted by
            // comparing the two lines.
            out << "    profile:" << Points(plate->GetProfile()) << '\n'
                << "    world outline:" << Points(plate->GetWorldOutline()) << '\n';
        }
    },
});
} // namespace
