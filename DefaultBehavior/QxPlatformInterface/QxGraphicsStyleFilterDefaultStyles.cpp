// The default graphics styles and materials of a project document's built-in categories.
#include "QxGraphicsStyleFilter.h"

#include "QxDebugWarning.h"
#include "QxGraphicsStyleFilterDefaultStyleRows.h"
#include "QxAidedModel/QxAddinCategoryFilterManager.h"
#include "VelaModel/ThemeManager.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyle.h"
#include "VelaModelInterface/IGraphicsStyleData.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

#include <array>

namespace
{
using qx::detail::StyleRow;

// Gives the built-in categories of a project document their default graphics styles and materials.
// The category tree comes first, then the style rows, the materials, the model line and, last, the
// add-in manager. Explicit rows and the model line share one scratch data object that is reset for
// each use, while theme rows read an array filled once beforehand. Existing styles are kept,
// except that the model line's data is rewritten. A missing manager or theme default ends the run
// with false, and whatever was made before it stays.
constexpr const char* kProjectFunction =
    "QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject";

/// One theme default per StyleSource that names a theme.
using ThemeData = std::array<vela::OwnerPtr<vela::IGraphicsStyleData>, qx::detail::Explicit>;

// Both failures give an empty owner after a warning. The caller then adds a second warning that
// says which theme default was missing.
vela::OwnerPtr<vela::IGraphicsStyleData> GetGraphicsStyleDataOfThemeDefaultGraphics(vela::EnThemeDefaultGraphics value)
{
    vela::ThemeManager* themeManager = vela::ThemeManager::GetInstance();
    if (!themeManager)
    {
        QX_DEBUG_WARN("GetGraphicsStyleDataOfThemeDefaultGraphics", L"pThemeMgr为空");
        return nullptr;
    }
    vela::OwnerPtr<vela::IGraphicsStyleData> data = themeManager->GetGStyleData(value);
    if (!data)
        QX_DEBUG_WARN("GetGraphicsStyleDataOfThemeDefaultGraphics", L"pThemeMgr->GetGStyleData() 返回空指针");
    return data;
}

/// The start values of every explicit row and of the model line.
vela::IGraphicsStyleData& ResetToStartValues(vela::IGraphicsStyleData& data)
{
    // Passes on the reference that Reset returns, so that callers can chain their setters to it.
    return data.Reset(vela::Color::Gray, 1.0, vela::Color::Black, 1.0, L"", vela::Color::Black, 1.0, L"",
                      vela::Color::Black, L"", 1.0, 0.0, vela::Color::Black, L"", 1.0, 0.0, vela::LineWidthMode::Pixel,
                      vela::LineWidthMode::Pixel, 1.0, 1.0, 1.0, false, false);
}

/// Gives the row's category its default style unless it has one.
void TakeStyleRow(const StyleRow& row, vela::IGraphicsStyleManager& styleManager, vela::IGraphicsStyleData& scratch,
                  const ThemeData& themeData)
{
    // A category that already has a style is left alone, so running the initialisation again does
    // not replace styles the document holds.
    if (styleManager.GetGraphicsStyleIdByCategoryUid(*row.category) != vela::ElementId::InvalidID)
        return;
    if (row.source != qx::detail::Explicit)
    {
        // The source doubles as the array index: Wall is 0 and LongitudinalBar is 14, and
        // Explicit, 15, is the array's size and never an index here. The slot must be filled by
        // now, as it is dereferenced without a test; the row's own values are not read.
        styleManager.CreateGraphicsStyleForCategory(*row.category, *themeData[row.source]);
        return;
    }
    // The scratch data still holds the values of the row before. Without the reset, a colour set
    // there would carry over to a row that leaves its own colour empty.
    vela::IGraphicsStyleData* data = &ResetToStartValues(scratch);
    if (row.surfaceColor)
        data = &data->SetSurfaceColor(*row.surfaceColor);
    // The test asks whether a value is present, not whether it is non-zero, so an opacity of 0.0
    // is applied while an empty one keeps the start value.
    if (row.surfaceOpacity)
        data = &data->SetSurfaceOpacity(*row.surfaceOpacity);
    if (row.projectionLineColor)
        data = &data->SetProjectionLineColor(*row.projectionLineColor);
    if (row.projectionLineWidth)
        data = &data->SetProjectionLineWidth(*row.projectionLineWidth);
    if (row.projectionLineType)
        data = &data->SetProjectionLineTypeName(*row.projectionLineType);
    if (row.cutLineColor)
        data = &data->SetCutLineColor(*row.cutLineColor);
    if (row.cutLineWidth)
        data = &data->SetCutLineWidth(*row.cutLineWidth);
    if (row.cutLineType)
        data = &data->SetCutLineTypeName(*row.cutLineType);
    styleManager.CreateGraphicsStyleForCategory(*row.category, *data);
}

bool CreateDefaultMaterials(vela::IDocument& document)
{
    vela::IGraphicsMaterialManager* materialManager = document.GetGraphicsMaterialManager();
    if (!materialManager)
    {
        QX_DEBUG_WARN(kProjectFunction, L"pMaterialMgr为空");
        return false;
    }
    // Only categories without a material get one, so existing materials keep their settings.
    for (const vela::UniIdentity* category : qx::detail::DefaultMaterialCategories())
        if (materialManager->GetGraphicsMaterialIdByCategoryUid(*category) == vela::ElementId::InvalidID)
            materialManager->CreateGraphicsMaterialForCategory(*category);
    return true;
}

/// The model line keeps its style, if it has one, but always with the model-line values.
bool SetModelLineStyle(vela::IDocument& document, vela::IGraphicsStyleManager& styleManager,
                       vela::IGraphicsStyleData& scratch)
{
    const vela::Color magenta(255, 0, 255);
    // Values not named in this chain keep their start values. The scratch data can be reused
    // because every style row has been taken by now.
    vela::IGraphicsStyleData& data = ResetToStartValues(scratch)
                                         .SetSurfaceColor(magenta)
                                         .SetProjectionLineTypeName(L"StraightLine")
                                         .SetProjectionLineWidth(3.0)
                                         .SetProjectionLineColor(magenta)
                                         .SetCutLineWidth(3.0)
                                         .SetCutLineColor(magenta)
                                         .SetCutLineTypeName(L"StraightLine");
    const vela::ElementId id =
        styleManager.GetGraphicsStyleIdByCategoryUid(vela::BuiltInCategoryUniIdentities::BICU_MODEL_LINE);
    // No style for the model line is not a failure: the function creates none and the run goes on.
    if (!id.IsValid())
        return true;
    vela::IGraphicsStyle* style = vela::quick_cast<vela::IGraphicsStyle>(document.GetElement(id));
    // A valid id that yields no style object is a failure, unlike having no id at all, and it
    // stops the run before the add-in step.
    if (!style)
    {
        QX_DEBUG_WARN(kProjectFunction, L"pDocGStyle为空");
        return false;
    }
    style->SetGraphicsStyleData(data);
    return true;
}
} // namespace

bool QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
    vela::IDocument* document) const
{
    if (!document)
    {
        QX_DEBUG_WARN(kProjectFunction, L"pDoc空指针");
        return false;
    }
    // A document that is not a project is left untouched and counts as success, which lets the
    // family initialisation call this method first.
    if (!document->IsProjectDocument())
        return true;

    // Comes before the checks below, so the tree is changed even when a later step answers false.
    // Its own failures only raise warnings and do not stop the run.
    InitCategaryUidTreeForProject(document);

    // Released on every return: the theme data (in reverse order of fetching) before the scratch data.
    vela::OwnerPtr<vela::IGraphicsStyleData> scratch = vela::IGraphicsStyleData::Create();
    if (!scratch)
    {
        QX_DEBUG_WARN(kProjectFunction, L"IGraphicsStyleData::Create() 返回空指针");
        return false;
    }
    vela::IGraphicsStyleManager* styleManager = document->GetGraphicsStyleManager();
    if (!styleManager)
    {
        QX_DEBUG_WARN(kProjectFunction, L"pStyleMgr为空");
        return false;
    }

    ThemeData themeData;
    // This row has to be Explicit: all theme slots are still empty here, and a theme row would
    // dereference a null owner.
    TakeStyleRow(qx::detail::DimensionTextStyleRow(), *styleManager, *scratch, themeData);

    const auto& themes = qx::detail::ThemeDefaults();
    // Slot i must match both StyleSource i and entry i of the theme table: i = 0 fetches the
    // default that rows with source Wall read. All slots are filled before the first row block, so
    // one missing default means that no row of either block is taken.
    for (std::size_t i = 0; i < themeData.size(); ++i)
    {
        themeData[i] = GetGraphicsStyleDataOfThemeDefaultGraphics(themes[i].value);
        if (!themeData[i])
        {
            QX_DEBUG_WARN(kProjectFunction, themes[i].missingWarning);
            return false;
        }
    }

    for (const StyleRow& row : qx::detail::StructureOpeningAndAnnotationStyleRows())
        TakeStyleRow(row, *styleManager, *scratch, themeData);
    for (const StyleRow& row : qx::detail::TerrainSiteAndImportedStyleRows())
        TakeStyleRow(row, *styleManager, *scratch, themeData);

    if (!CreateDefaultMaterials(*document))
        return false;
    if (!SetModelLineStyle(*document, *styleManager, *scratch))
        return false;

    // Reached only when all steps above have succeeded, so add-ins run after the built-in styles
    // and materials have been dealt with.
    qx::QxAddinCategoryFilterManager::Get()->InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
        document);
    return true;
}

bool QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(
    vela::IDocument* document) const
{
    // For a family document this answers true without changing anything, which leaves the tree
    // below as the only work.
    const bool result = InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(document);
    // Runs whatever the result above was, and its own failures raise warnings without changing the
    // answer.
    InitCategaryUidTreeForFamily(document);
    return result;
}
