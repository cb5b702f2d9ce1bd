// The rows of the default graphics styles and materials of a project document's built-in categories.
#pragma once

#include "VelaFoundation/Color.h"
#include "VelaModel/ThemeManager.h"
#include "VelaModelInterface/UniIdentity.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::detail
{
/// The theme default a style row takes, in the order in which the fifteen are fetched; Explicit for a row
/// that gives its own values.
enum StyleSource
{
    Wall,
    Column,
    Beam,
    Floor,
    SlopeLine,
    Foundation,
    Window,
    Door,
    Stair,
    Roof,
    Railing,
    MEPConnector,
    RevitElement,
    HoopingBar,
    LongitudinalBar,
    Explicit,
};

struct ThemeDefault
{
    vela::EnThemeDefaultGraphics value;
    const wchar_t* missingWarning;
};

/// The fifteen theme defaults, indexed by StyleSource.
const std::vector<ThemeDefault>& ThemeDefaults();

/// A category and how its default style is made; an empty value keeps the start value.
struct StyleRow
{
    /// A row that takes a theme default unchanged.
    StyleRow(const vela::UniIdentity* category, StyleSource theme) : category(category), source(theme) {}
    StyleRow(const vela::UniIdentity* category, StyleSource source, std::optional<vela::Color> surfaceColor,
             std::optional<double> surfaceOpacity, std::optional<vela::Color> projectionLineColor,
             std::optional<double> projectionLineWidth, std::optional<std::wstring> projectionLineType,
             std::optional<vela::Color> cutLineColor, std::optional<double> cutLineWidth,
             std::optional<std::wstring> cutLineType)
        : category(category), source(source), surfaceColor(surfaceColor), surfaceOpacity(surfaceOpacity),
          projectionLineColor(projectionLineColor), projectionLineWidth(projectionLineWidth),
          projectionLineType(std::move(projectionLineType)), cutLineColor(cutLineColor), cutLineWidth(cutLineWidth),
          cutLineType(std::move(cutLineType))
    {
    }

    const vela::UniIdentity* category;
    StyleSource source;
    std::optional<vela::Color> surfaceColor;
    std::optional<double> surfaceOpacity;
    std::optional<vela::Color> projectionLineColor;
    std::optional<double> projectionLineWidth;
    std::optional<std::wstring> projectionLineType;
    std::optional<vela::Color> cutLineColor;
    std::optional<double> cutLineWidth;
    std::optional<std::wstring> cutLineType;
};

/// The dimension text's row, taken before the theme defaults are fetched.
const StyleRow& DimensionTextStyleRow();
/// Structure, openings and annotation: 76 rows in the order they are taken.
const std::vector<StyleRow>& StructureOpeningAndAnnotationStyleRows();
/// Terrain, site, construction and imported objects: 78 rows, taken after the first block.
const std::vector<StyleRow>& TerrainSiteAndImportedStyleRows();
/// The 99 categories that get a default material, in order.
const std::vector<const vela::UniIdentity*>& DefaultMaterialCategories();
} // namespace qx::detail
