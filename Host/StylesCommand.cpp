// "styles": the default graphics styles and materials that a new project document gets.
#include "HostCommand.h"

#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"
#include "VelaModel/GraphicsStyle.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace
{
// "#RRGGBB", so that the table fits 120 columns.
std::string ColorText(const vela::Color& color)
{
    // A stream of its own keeps the hexadecimal and fill settings from leaking into the table. The
    // width applies to one value only and so is repeated for each component, while the fill and
    // base persist. The components 255, 128 and 0 give "#FF8000". The casts make the stream write
    // numbers even if a component has a character type.
    std::ostringstream text;
    text << '#' << std::uppercase << std::hex << std::setfill('0') << std::setw(2) << int(color.R()) << std::setw(2)
         << int(color.G()) << std::setw(2) << int(color.B());
    return text.str();
}

std::string LineTypeText(const std::wstring& name)
{
    // An empty name prints as a dash, so that the column is not left blank and the row still reads
    // field by field.
    return name.empty() ? "-" : host::Narrow(name);
}

struct StyleRow
{
    std::string category;
    vela::GraphicsStyleValues values;
    bool material;
};

// The line columns are the projection line's and the cut line's colour, width and type.
void PrintTable(std::ostream& out, const std::vector<StyleRow>& rows)
{
    // The heading's own length is the least width, so the columns line up even when the category
    // names are shorter than it.
    std::size_t width = 8; // "category"
    for (const StyleRow& row : rows)
        width = std::max(width, row.category.size());
    // Left alignment, fixed notation and one decimal are set once here and persist for the rows
    // below. The spacing inside the heading matches the widths used there (7, 7, 7, 5, 13, 7, 5,
    // 13), so a change to a column must be made in both places.
    out << std::left << std::fixed << std::setprecision(1) << std::setw(int(width)) << "category"
        << " surface opacity line    width type          cut     width type          material\n";
    // The widths are minimums: a line type name longer than 13 characters is printed whole and
    // pushes the rest of its row to the right.
    for (const auto& [category, v, material] : rows)
        out << std::setw(int(width)) << category << ' ' << std::setw(7) << ColorText(v.surfaceColor) << ' '
            << std::setw(7) << v.surfaceOpacity << ' ' << std::setw(7) << ColorText(v.projectionLineColor) << ' '
            << std::setw(5) << v.projectionLineWidth << ' ' << std::setw(13) << LineTypeText(v.projectionLineTypeName)
            << ' ' << std::setw(7) << ColorText(v.cutLineColor) << ' ' << std::setw(5) << v.cutLineWidth << ' '
            << std::setw(13) << LineTypeText(v.cutLineTypeName) << ' ' << (material ? "yes" : "no") << '\n';
}

int PrintStyles(std::ostream& out, std::ostream& err)
{
    auto document = vela::Document::CreateProject();
    // The styles and materials are put into the new document by this call, so it has to come
    // before the managers are queried. A failure ends the command before any of the table is
    // written.
    if (!QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
            document.get()))
    {
        err << "qxhost: the project initialisation failed\n";
        return 1;
    }
    const vela::IGraphicsStyleManager* styles = document->GetGraphicsStyleManager();
    const vela::IGraphicsMaterialManager* materials = document->GetGraphicsMaterialManager();
    std::vector<StyleRow> rows;
    int styleCount = 0;
    int materialCount = 0;
    for (const vela::ICategory* category : document->GetCategoryLibrary()->GetAllCategories())
    {
        if (!category)
            continue;
        // The style manager gives an id, which the document turns into an element. The cast leaves
        // null when that element is not a graphics style, and the category is then treated as
        // having none.
        const auto* style = vela::quick_cast<vela::GraphicsStyle>(
            document->GetElement(styles->GetGraphicsStyleIdByCategoryUid(category->GetUid())));
        const bool material = materials->GetGraphicsMaterialIdByCategoryUid(category->GetUid()).IsValid();
        styleCount += style ? 1 : 0;
        // Counted whether or not the category has a style, while rows are added only for
        // categories with one. The total of materials can therefore be higher than the number of
        // rows ending in "yes".
        materialCount += material ? 1 : 0;
        if (style)
            rows.push_back(
                {host::Narrow(qx::CategoryIdentityNames::NameOf(category->GetUid())), style->GetValues(), material});
    }
    PrintTable(out, rows);
    out << styleCount << " styles, " << materialCount << " materials\n";
    return 0;
}

// Takes no arguments, and so ignores the list it is given; the work and the exit status come from
// PrintStyles.
const host::HostCommandRegistrar registrar({
    "styles",
    "",
    "default graphics style and material of each category of a new project",
    [](const std::vector<std::string>&, std::ostream& out, std::ostream& err) { return PrintStyles(out, err); },
});
} // namespace
