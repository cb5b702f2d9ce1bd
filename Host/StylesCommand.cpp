// "styles": the default graphics styles and materials that a new project document gets.
#include "HostCommand.h"

#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"
#include "VelaModel/GraphicsStyle.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

#include <iomanip>
#include <sstream>

namespace
{
std::string ColorText(const vela::Color& color)
{
    std::ostringstream text;
    text << '(' << int(color.R()) << ',' << int(color.G()) << ',' << int(color.B()) << ')';
    return text.str();
}

std::string LineTypeText(const std::wstring& name)
{
    return name.empty() ? "-" : host::Narrow(name);
}

void PrintRow(std::ostream& out, const std::string& category, const vela::GraphicsStyleValues& v, bool material)
{
    out << std::left << std::setw(40) << category << ' ' << std::setw(15) << ColorText(v.surfaceColor) << ' '
        << std::setw(7) << v.surfaceOpacity << ' ' << std::setw(15) << ColorText(v.projectionLineColor) << ' '
        << std::setw(5) << v.projectionLineWidth << ' ' << std::setw(14) << LineTypeText(v.projectionLineTypeName)
        << ' ' << std::setw(15) << ColorText(v.cutLineColor) << ' ' << std::setw(5) << v.cutLineWidth << ' '
        << std::setw(14) << LineTypeText(v.cutLineTypeName) << ' ' << (material ? "yes" : "no") << '\n';
}

int PrintStyles(std::ostream& out, std::ostream& err)
{
    auto document = vela::Document::CreateProject();
    if (!QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
            document.get()))
    {
        err << "qxhost: the project initialisation failed\n";
        return 1;
    }
    const vela::IGraphicsStyleManager* styles = document->GetGraphicsStyleManager();
    const vela::IGraphicsMaterialManager* materials = document->GetGraphicsMaterialManager();
    out << std::left << std::fixed << std::setprecision(1) << std::setw(40) << "category" << ' ' << std::setw(15)
        << "surface" << ' ' << std::setw(7) << "opacity" << ' ' << std::setw(15) << "projection" << ' ' << std::setw(5)
        << "width" << ' ' << std::setw(14) << "type" << ' ' << std::setw(15) << "cut" << ' ' << std::setw(5) << "width"
        << ' ' << std::setw(14) << "type" << ' ' << "material\n";
    int styleCount = 0;
    int materialCount = 0;
    for (const vela::ICategory* category : document->GetCategoryLibrary()->GetAllCategories())
    {
        if (!category)
            continue;
        const auto* style = vela::quick_cast<vela::GraphicsStyle>(
            document->GetElement(styles->GetGraphicsStyleIdByCategoryUid(category->GetUid())));
        const bool material = materials->GetGraphicsMaterialIdByCategoryUid(category->GetUid()).IsValid();
        styleCount += style ? 1 : 0;
        materialCount += material ? 1 : 0;
        if (style)
            PrintRow(out, host::Narrow(qx::CategoryIdentityNames::NameOf(category->GetUid())), style->GetValues(),
                     material);
    }
    out << styleCount << " styles, " << materialCount << " materials\n";
    return 0;
}

const host::HostCommandRegistrar registrar({
    "styles",
    "",
    "default graphics style and material of each category of a new project",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        if (!arguments.empty())
        {
            err << "qxhost: styles takes no arguments\n";
            return 2;
        }
        return PrintStyles(out, err);
    },
});
} // namespace
