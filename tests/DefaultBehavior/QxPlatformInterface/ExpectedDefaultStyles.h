// The default style rows and material rows as the product defines them, written out independently of the
// library's own tables so that a changed value in either shows.
#pragma once

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaFoundation/Color.h"
#include "VelaModel/ThemeManager.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <optional>
#include <vector>

namespace qxtest
{
/// The cells of an explicit row, in the order of the style properties; an empty cell keeps the start value.
struct ExpectedStyleCells
{
    // First cell of the brace list. Rows are filled by position, so a value moved to another cell
    // can still compile: the surface, projection and cut colours share one type and only their
    // place tells them apart. In BICU_TOPOGRAPHY_POINT the surface takes Color(255, 0, 0) while
    // the projection lines, two cells later, take Color(0, 255, 0); swapped, they would build
    // without complaint. Color(0, 0, 0) is a set value, not a missing one: it replaces the start
    // colour in BICU_LEVEL_DIMENSION, while {} in BICU_MEASURING_ORIGIN_POINT leaves the start
    // colour alone.
    std::optional<vela::Color> surfaceColor;
    // Zero is a real setting here, so code that reads the cell must ask whether it holds a value
    // and not whether the number is nonzero. BICU_STRUCTURE_PLATE_HOLE, BICU_STRUCTURE_WALL_HOLE
    // and BICU_SURFACE_DIVISION give 0.0, which has to be applied; with value_or(0.0) they would
    // look the same as the many rows that write {} and keep the start value. The other settings
    // are 0.5 for QX_WATERS, QX_WATERS_DEEP and QX_WATERS_SHALLOW, and 1.0 for BICU_CAMERA, which
    // is written out even though it may equal what the style already has.
    std::optional<double> surfaceOpacity;
    // Set independently of the surface colour, and neither cell stands in for the other.
    // BICU_SURVEY_POINT gives a surface colour of Color(224, 224, 224) and leaves this cell empty,
    // so its projection lines keep their start colour and do not turn grey.
    // BICU_VIEW_SYMBOL_AUXILIARY_BORDER does the reverse: no surface colour, but Color(0, 85, 255)
    // here. Where both should match, as in BICU_GRID with Color(100, 100, 100), the row has to
    // repeat the value, and a change to one of them must be made in the other by hand.
    std::optional<vela::Color> projectionLineColor;
    // Fourth cell, a plain number whose unit the table does not state. It sits between a colour
    // and a name, so a width put one place too early or too late does not compile, but one that
    // lands in the opacity cell does, as both are optional doubles. BICU_SURFACE_DIVISION holds
    // both kinds: 0.0 in the second cell is the opacity and 8.0 in the fourth is the width. The
    // region rows from QX_SITE_REGION to QX_FOUNDATION_PIT_REGION use 3.0, and QX_NO_BUILD_ZONE
    // uses 4.0.
    std::optional<double> projectionLineWidth;
    // A null pointer plays the part that an empty optional plays in the other cells, because {}
    // initialises a pointer to null. Test for null before building a std::wstring from it, which
    // is undefined for a null pointer, and compare the characters and not the pointers, since
    // equal literals need not share an address. The names are string literals, so they live as
    // long as the program and nobody frees them. Spelling counts, including the space in "Grid
    // Line", which "StraightLine" and "ViewportTitle" do not have.
    const wchar_t* projectionLineTypeName;
    // Cut lines do not fall back to the projection colour. BICU_ALIGNED_DIMENSION sets Color(0,
    // 255, 0) for surface and projection but leaves this cell empty, so its cut lines keep the
    // start colour. QX_TOPOGRAPHY uses three different colours: Color(237, 189, 101) for the
    // surface, Color(0, 0, 0) for projection lines and Color(255, 0, 0) for cut lines. In the
    // region rows such as QX_LIVING_REGION the projection and cut colours agree, Color(38, 198,
    // 218) in both cells, while the surface stays Color(0, 255, 0).
    std::optional<vela::Color> cutLineColor;
    // Rarely set: a projection width does not imply a cut width. QX_SITE_REGION gives 3.0 for
    // projection lines and {} here, so only the projection width changes. Four rows fill the cell.
    // QX_NO_BUILD_ZONE repeats its projection width of 4.0 and BICU_SlOPE_SYMBOL its 1.0, whereas
    // QX_DRAWING_RAMP_RAFT_FLOOR and QX_DRAWING_RAMP_SLAB pair a projection width of 1.0 with a
    // cut width of 2.0. Those two ramp rows are the ones that would show a mix-up between the two
    // widths, because in the other two both numbers are equal.
    std::optional<double> cutLineWidth;
    // Last cell, null when the row leaves the cut line type alone, with the same null and
    // comparison rules as the projection name. Wherever a row sets it, the projection name is set
    // to the same text: "DASHED" twice in BICU_SECTION_VIEW_SYMBOL_LINE, "ViewportTitle" twice in
    // BICU_VIEWPORT_TITLE. The reverse does not hold. QX_FLOWSECTION names "StraightLine" and
    // BICU_VIEW_SYMBOL_AUXILIARY_BORDER names "DASHED" for projection only, so a check that copies
    // the projection name into an empty cut cell would expect too much of these rows.
    const wchar_t* cutLineTypeName;
};

/// A theme row names its theme; an explicit row has none and gives its cells.
struct ExpectedStyleRow
{
    // Points at a static identity that the row does not own, and is non-null in every row.
    // Building the table takes only the address; the identity's value is read when a row is used.
    // The material rows hold pointers of the same kind, but the two lists must be matched by
    // identity and not by index, since they differ in order and content: the style rows start with
    // BICU_DIMENSION_TEXT, the material rows with BICU_WINDOW, and BICU_ROOF and
    // BICU_ASSEMBLY_EXTERNAL_HANGER have a style row but no material row.
    const vela::UniIdentity* category;
    // Decides how the row is read, so look at it before the cells. The cells alone cannot tell the
    // two kinds apart: BICU_WINDOW names TDG_Category_Window and has eight empty cells, and
    // BICU_NEW_WINDOW has eight empty cells too but no theme, which makes it an explicit row that
    // keeps every start value. Test for presence, not for the enumerator's number. Several
    // categories may share a theme, and the theme need not resemble the category: BICU_TRENCH
    // takes the beam theme and BICU_APROLL the column theme.
    std::optional<vela::EnThemeDefaultGraphics> theme;
    // Left as {} in theme rows, which empties all eight cells. In an explicit row each cell is
    // applied or skipped by itself. QX_DRAWING_RAMP_SLAB reads in order as surface Color(149, 149,
    // 149), opacity kept, projection lines Color(0, 0, 0) at width 1.0 with "StraightLine", cut
    // lines Color(0, 0, 0) at width 2.0 with "StraightLine", so seven values change and one stays.
    // A cell added to the struct anywhere but at the end would shift the later values of each
    // explicit row.
    ExpectedStyleCells cells;
};

/// Every style row in the order the run takes them: the dimension text, then both blocks of the table.
inline const std::vector<ExpectedStyleRow>& ExpectedStyleRows()
{
    using V = vela::BuiltInCategoryUniIdentities;
    using Q = qx::QuarrixCategoryUniIdentities;
    using E = vela::EnThemeDefaultGraphics;
    using vela::Color;
    // clang-format off
    static const std::vector<ExpectedStyleRow> rows = {
        {&V::BICU_DIMENSION_TEXT, {}, {Color(0, 85, 255), {}, Color(0, 85, 255), {}, {}, Color(0, 85, 255), {}, {}}},
        {&V::BICU_STRUCTURE_WALL, E::TDG_Category_Wall, {}},
        {&V::BICU_BRICK_MEMBRANE, E::TDG_Category_Wall, {}},
        {&V::BICU_STRUCTURE_COLUMN, E::TDG_Category_Column, {}},
        {&V::BICU_STRUCTURE_BEAM, E::TDG_Category_Beam, {}},
        {&V::BICU_STRUCTURE_FLOOR, E::TDG_Category_Floor, {}},
        {&V::BICU_STRUCTURE_PLATE_HOLE, {}, {Color(100, 100, 100), 0.0, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_STRUCTURE_SLOPELINE, E::TDG_Category_SlopeLine, {}},
        {&V::BICU_STRUCTURE_FOUNDATION, E::TDG_Category_Foundation, {}},
        {&V::BICU_STRUCTURE_STRIP_FOUNDATION, E::TDG_Category_Foundation, {}},
        {&V::BICU_STRUCTURE_WALL_HOLE, {}, {Color(100, 100, 100), 0.0, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_CORNICE, E::TDG_Category_Beam, {}},
        {&V::BICU_POST_POURED_STRIP, E::TDG_Category_Beam, {}},
        {&Q::BICU_SHEAR_WALL, E::TDG_Category_Wall, {}},
        {&Q::BICU_MASONRY_WALL, E::TDG_Category_Wall, {}},
        {&Q::BICU_WALL_UNCATEGORY, E::TDG_Category_Wall, {}},
        {&Q::BICU_FRAMED_COLUMN, E::TDG_Category_Column, {}},
        {&Q::BICU_CONTRSTUCTIONAL_COLUMN, E::TDG_Category_Column, {}},
        {&Q::BICU_COLUMN_UNCATEGORY, E::TDG_Category_Column, {}},
        {&Q::BICU_FRAMED_BEAM, E::TDG_Category_Beam, {}},
        {&Q::BICU_LINK_BEAM, E::TDG_Category_Beam, {}},
        {&Q::BICU_RING_BEAM, E::TDG_Category_Beam, {}},
        {&Q::BICU_LINTEL_BEAM, E::TDG_Category_Beam, {}},
        {&Q::BICU_BEAM_UNCATEGORY, E::TDG_Category_Beam, {}},
        {&Q::BICU_SURFACE_DIVISION, {}, {Color(255, 255, 255), 0.0, Color(0, 0, 0), 8.0, {}, Color(255, 0, 0), {}, {}}},
        {&Q::BICU_CURTAIN_WALL_SYSTEM, E::TDG_Category_Beam, {}},
        {&Q::BICU_CURTAIN_WALL_PANEL, E::TDG_Category_Beam, {}},
        {&Q::BICU_CURTAIN_WALL_MULLION, E::TDG_Category_Beam, {}},
        {&V::BICU_WINDOW, E::TDG_Category_Window, {}},
        {&V::BICU_NEW_WINDOW, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_DOOR, E::TDG_Category_Door, {}},
        {&V::BICU_NEW_DOOR, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_AXILLARY_ANGLE, E::TDG_Category_Beam, {}},
        {&V::BICU_NEW_STAIR, E::TDG_Category_Stair, {}},
        {&V::BICU_STAIR, E::TDG_Category_Stair, {}},
        {&V::BICU_ROOF, E::TDG_Category_Roof, {}},
        {&V::BICU_NEW_ROOF, E::TDG_Category_Roof, {}},
        {&V::BICU_RAILING, E::TDG_Category_Railing, {}},
        {&V::BICU_NORVEX_FAMILY, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_MECHANICAL_EQUIPMENT, E::TDG_Category_MEPConnector, {}},
        {&V::BICU_AIR_PIPE_FITTINGS, E::TDG_Category_MEPConnector, {}},
        {&V::BICU_AIR_PIPE_ACCESSORY, E::TDG_Category_MEPConnector, {}},
        {&V::BICU_PIPE_FITTINGS, E::TDG_Category_MEPConnector, {}},
        {&V::BICU_PIPE_LINE_ACCESSORY, E::TDG_Category_MEPConnector, {}},
        {&V::BICU_PROFILE, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_ELEVATION, {}, {Color(0, 85, 255), {}, Color(0, 85, 255), {}, L"Grid Line", Color(0, 85, 255), {}, L"Grid Line"}},
        {&V::BICU_NEW_ELEVATION, {}, {Color(0, 85, 255), {}, Color(0, 85, 255), {}, L"Grid Line", Color(0, 85, 255), {}, L"Grid Line"}},
        {&V::BICU_GRID, {}, {Color(100, 100, 100), {}, Color(100, 100, 100), {}, L"Grid Line", Color(100, 100, 100), {}, L"Grid Line"}},
        {&V::BICU_GRID_TAG, {}, {Color(100, 100, 100), {}, Color(100, 100, 100), {}, {}, Color(100, 100, 100), {}, {}}},
        {&Q::QX_FLOWSECTION, {}, {Color(47, 176, 0), {}, Color(47, 176, 0), {}, L"StraightLine", {}, {}, {}}},
        {&V::BICU_NEW_GRID, {}, {Color(100, 100, 100), {}, Color(100, 100, 100), {}, L"Grid Line", Color(100, 100, 100), {}, L"Grid Line"}},
        {&V::BICU_NEW_GRID_TAG, {}, {Color(100, 100, 100), {}, Color(100, 100, 100), {}, {}, Color(100, 100, 100), {}, {}}},
        {&V::BICU_ELEVATION_VIEW_SYMBOL, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), 2.0, {}, Color(0, 0, 0), {}, {}}},
        {&V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER, {}, {{}, {}, Color(0, 85, 255), {}, L"DASHED", {}, {}, {}}},
        {&V::BICU_SECTION_VIEW_SYMBOL, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), 3.0, {}, Color(0, 0, 0), {}, {}}},
        {&V::BICU_SECTION_VIEW_SYMBOL_LINE, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, L"DASHED", Color(0, 0, 0), {}, L"DASHED"}},
        {&V::BICU_SURVEY_POINT, {}, {Color(224, 224, 224), {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_MEASURING_ORIGIN_POINT, {}, {{}, {}, Color(0, 255, 0), 2.0, {}, {}, {}, {}}},
        {&Q::BICU_FILLED_REGION, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&Q::BICU_ALIGNED_DIMENSION, {}, {Color(0, 255, 0), {}, Color(0, 255, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_TOPOGRAPHY_POINT, {}, {Color(255, 0, 0), {}, Color(0, 255, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_SYMBOL_COMPASS_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_LEVEL_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_ANGULAR_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_SYMBOL_LEADER_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_SYMBOL_SLOPE_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_IFC_MODEL, {}, {Color(255, 0, 0), {}, Color(0, 255, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_ROTATED_DIMENSION, {}, {Color(0, 255, 0), {}, Color(0, 255, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_CONCRETE_INDEPENDENT_FOUNDATION, {}, {Color(154, 154, 154), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_CONCRETE_PILE_FOUNDATION_CAP, {}, {Color(154, 154, 154), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_CUSHION, {}, {Color(154, 154, 154), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_COORDINATE_DIMENSION, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_TAG_COLUMN, {}, {Color(0, 71, 213), {}, Color(0, 71, 213), {}, {}, Color(0, 71, 213), {}, {}}},
        {&Q::BICU_TAG_BEAM, {}, {Color(0, 71, 213), {}, Color(0, 71, 213), {}, {}, Color(0, 71, 213), {}, {}}},
        {&Q::BICU_TAG_FLOOR, {}, {Color(0, 71, 213), {}, Color(0, 71, 213), {}, {}, Color(0, 71, 213), {}, {}}},
        {&Q::BICU_TAG_WALL, {}, {Color(0, 71, 213), {}, Color(0, 71, 213), {}, {}, Color(0, 71, 213), {}, {}}},
        {&Q::BICU_TAG_MASONRY, {}, {Color(0, 71, 213), {}, Color(0, 71, 213), {}, {}, Color(0, 71, 213), {}, {}}},
        {&Q::QX_TOPOGRAPHY, {}, {Color(237, 189, 101), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_EXCAVATION, {}, {Color(100, 100, 100), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERS, {}, {Color(0, 0, 200), 0.5, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERS_DEEP, {}, {Color(10, 50, 100), 0.5, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERS_SHALLOW, {}, {Color(60, 160, 200), 0.5, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERS_SIDE_EARTH, {}, {Color(80, 50, 40), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERS_SIDE_CONCRETE, {}, {Color(160, 160, 160), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_MAP, {}, {Color(149, 149, 149), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_BACKFILLING, {}, {Color(237, 189, 101), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_LEVELSITE, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::BICU_DRWAING_LAYOUT_FRAME, E::TDG_Category_Floor, {}},
        {&Q::BICU_VIEWPORT_TITLE, {}, {Color(0, 0, 0), {}, Color(0, 0, 0), {}, L"ViewportTitle", Color(0, 0, 0), {}, L"ViewportTitle"}},
        {&Q::BICU_SUMP_PIT, {}, {Color(154, 154, 154), {}, Color(0, 0, 0), {}, {}, {}, {}, {}}},
        {&Q::BICU_FRONTIER_PROTECTION, E::TDG_Category_Railing, {}},
        {&Q::BICU_MOBILE_PROTECTIVE_RAILINGS, E::TDG_Category_Railing, {}},
        {&Q::BICU_ELEVATOR_WELLHEAD_PROTECTION, E::TDG_Category_Railing, {}},
        {&Q::BICU_ENTRANCE_PROTECTION, E::TDG_Category_Railing, {}},
        {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER, E::TDG_Category_Railing, {}},
        {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER_PANEL, E::TDG_Category_Railing, {}},
        {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER_MULLION, E::TDG_Category_Railing, {}},
        {&V::BICU_MEPCONNECTOR, {}, {Color(255, 167, 79), {}, Color(255, 167, 79), {}, {}, Color(255, 167, 79), {}, {}}},
        {&V::BICU_CAMERA, {}, {Color(120, 175, 35), 1.0, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_REVIT_ELEMENT, E::TDG_Category_RevitElement, {}},
        {&V::BICU_HOOPING_BAR, E::TDG_Category_HoopingBar, {}},
        {&V::BICU_LONGITUDINAL_BAR, E::TDG_Category_LongitudinalBar, {}},
        {&Q::QX_REGIONELEMENT, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_PLANT_LAWN, {}, {Color(255, 0, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_DRY_FARM, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_WATER_STONE, {}, {Color(0, 0, 255), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_FLOOR_TILE, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_FLOOR_TILE_1, {}, {Color(255, 0, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_ASPHALT, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_ASPHALT_1, {}, {Color(0, 0, 255), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_CEMENT, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_CONCRETE, {}, {Color(255, 0, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_REGIONELEMENT_GRAVEL, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_SITE_REGION, {}, {Color(0, 255, 0), {}, Color(255, 169, 64), 3.0, {}, Color(255, 169, 64), {}, {}}},
        {&Q::QX_CONSTRUCTION_REGION, {}, {Color(0, 255, 0), {}, Color(255, 169, 64), 3.0, {}, Color(255, 169, 64), {}, {}}},
        {&Q::QX_OPERATION_REGION, {}, {Color(0, 255, 0), {}, Color(236, 64, 122), 3.0, {}, Color(236, 64, 122), {}, {}}},
        {&Q::QX_LIVING_REGION, {}, {Color(0, 255, 0), {}, Color(38, 198, 218), 3.0, {}, Color(38, 198, 218), {}, {}}},
        {&Q::QX_OFFICE_REGION, {}, {Color(0, 255, 0), {}, Color(124, 179, 66), 3.0, {}, Color(124, 179, 66), {}, {}}},
        {&Q::QX_MATERIAL_STORAGE_PROCESSING_REGION, {}, {Color(0, 255, 0), {}, Color(213, 0, 249), 3.0, {}, Color(213, 0, 249), {}, {}}},
        {&Q::QX_FOUNDATION_PIT_REGION, {}, {Color(0, 255, 0), {}, Color(207, 19, 34), 3.0, {}, Color(207, 19, 34), {}, {}}},
        {&Q::QX_NO_BUILD_ZONE, {}, {Color(0, 255, 0), {}, Color(85, 0, 255), 4.0, L"StraightLine", Color(85, 0, 255), 4.0, L"StraightLine"}},
        {&V::BICU_COMBINED_STAIR, E::TDG_Category_Stair, {}},
        {&V::BICU_NEW_COMBINED_STAIR, E::TDG_Category_Stair, {}},
        {&Q::BICU_STAIR_STEP, E::TDG_Category_Stair, {}},
        {&Q::BICU_STAIR_PLATFORM, E::TDG_Category_Stair, {}},
        {&Q::BICU_STAIR_BEAM, E::TDG_Category_Stair, {}},
        {&Q::BICU_NEW_STAIR_BEAM, E::TDG_Category_Stair, {}},
        {&V::BICU_TEMPORARY_DIMENSION, {}, {Color::Blue, {}, Color::Blue, {}, {}, {}, {}, {}}},
        {&V::BICU_TEMPORARY_DIMENSION_GRIP_POINT, {}, {Color::Blue, {}, Color::Blue, {}, {}, {}, {}, {}}},
        {&Q::QX_KPA_INSTANCE, {}, {Color(255, 128, 241), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WATERSUPPLYANDDRAINAGE_INSTANCE, {}, {Color(128, 166, 255), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_HEATING_INSTANCE, {}, {Color(255, 231, 128), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_ELECTRICAL_INSTANCE, {}, {Color(128, 255, 157), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_FIREFIGHTING_INSTANCE, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_HVAC_INSTANCE, {}, {Color(255, 231, 128), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_WEAKELECTRICITY_INSTANCE, {}, {Color(128, 255, 157), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_INDUSTRIALPIPING_INSTANCE, {}, {Color(0, 255, 0), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_IFC_OTHER_INSTANCE, {}, {Color(185, 185, 185), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_IFC_WALL_INSTANCE, {}, {Color(185, 185, 185), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_IFC_BEAM_INSTANCE, {}, {Color(185, 185, 185), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_IFC_SLAB_INSTANCE, {}, {Color(185, 185, 185), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&Q::QX_IFC_COLUMN_INSTANCE, {}, {Color(185, 185, 185), {}, Color(0, 0, 0), {}, {}, Color(255, 0, 0), {}, {}}},
        {&V::BICU_TRENCH, E::TDG_Category_Beam, {}},
        {&V::BICU_PROFILE_LINE_OPEN_END_POINT, {}, {Color(255, 23, 68), {}, {}, {}, {}, {}, {}, {}}},
        {&Q::BICU_OBJ_MODEL, {}, {{}, {}, {}, {}, {}, {}, {}, {}}},
        {&V::BICU_SlOPE_SYMBOL, {}, {Color(255, 0, 255), {}, Color(255, 0, 255), 1.0, L"StraightLine", Color(255, 0, 255), 1.0, L"StraightLine"}},
        {&Q::QX_DRAWING_RAMP_RAFT_FLOOR, {}, {Color(100, 100, 100), {}, Color(0, 0, 0), 1.0, L"StraightLine", Color(0, 0, 0), 2.0, L"StraightLine"}},
        {&Q::QX_DRAWING_RAMP_SLAB, {}, {Color(149, 149, 149), {}, Color(0, 0, 0), 1.0, L"StraightLine", Color(0, 0, 0), 2.0, L"StraightLine"}},
        {&Q::QX_DRAWING_RAMP_SEGMENT, E::TDG_Category_Floor, {}},
        {&Q::QX_DRAWING_RAMP_LANDING, E::TDG_Category_Floor, {}},
        {&V::BICU_COLUMN_CAP, E::TDG_Category_Column, {}},
        {&V::BICU_PRESSURE_TOP, E::TDG_Category_Column, {}},
        {&V::BICU_COLUMN_SUPPORT, E::TDG_Category_Column, {}},
        {&V::BICU_STEP_INS, E::TDG_Category_Foundation, {}},
        {&V::BICU_APROLL, E::TDG_Category_Column, {}},
    };
    // clang-format on
    return rows;
}

/// Every material row, in order.
inline const std::vector<const vela::UniIdentity*>& ExpectedMaterialRows()
{
    using V = vela::BuiltInCategoryUniIdentities;
    using Q = qx::QuarrixCategoryUniIdentities;
    // clang-format off
    static const std::vector<const vela::UniIdentity*> rows = {
        &V::BICU_WINDOW, &V::BICU_NEW_WINDOW, &V::BICU_DOOR,
        &V::BICU_NEW_DOOR, &V::BICU_AXILLARY_ANGLE, &V::BICU_STAIR,
        &V::BICU_NEW_STAIR, &V::BICU_NEW_ROOF, &V::BICU_RAILING,
        &V::BICU_NORVEX_FAMILY, &V::BICU_MECHANICAL_EQUIPMENT, &V::BICU_AIR_PIPE_FITTINGS,
        &V::BICU_AIR_PIPE_ACCESSORY, &V::BICU_PIPE_FITTINGS, &V::BICU_PIPE_LINE_ACCESSORY,
        &Q::BICU_CONCRETE_INDEPENDENT_FOUNDATION, &Q::BICU_CONCRETE_PILE_FOUNDATION_CAP, &V::BICU_STRUCTURE_STRIP_FOUNDATION,
        &Q::BICU_CUSHION, &Q::BICU_SUMP_PIT, &V::BICU_STRUCTURE_WALL,
        &V::BICU_STRUCTURE_COLUMN, &V::BICU_STRUCTURE_BEAM, &V::BICU_STRUCTURE_FLOOR,
        &V::BICU_STRUCTURE_PLATE_HOLE, &V::BICU_STRUCTURE_FOUNDATION, &V::BICU_STRUCTURE_WALL_HOLE,
        &Q::QX_MAP, &V::BICU_CORNICE, &V::BICU_BRICK_MEMBRANE,
        &V::BICU_POST_POURED_STRIP, &V::BICU_MEPCONNECTOR, &V::BICU_REVIT_ELEMENT,
        &Q::BICU_SHEAR_WALL, &Q::BICU_MASONRY_WALL, &Q::BICU_WALL_UNCATEGORY,
        &Q::BICU_FRAMED_COLUMN, &Q::BICU_CONTRSTUCTIONAL_COLUMN, &Q::BICU_COLUMN_UNCATEGORY,
        &Q::BICU_FRAMED_BEAM, &Q::BICU_LINK_BEAM, &Q::BICU_RING_BEAM,
        &Q::BICU_LINTEL_BEAM, &Q::BICU_BEAM_UNCATEGORY, &Q::QX_TOPOGRAPHY,
        &Q::QX_BACKFILLING, &Q::QX_EXCAVATION, &Q::QX_WATERS,
        &Q::QX_WATERS_DEEP, &Q::QX_WATERS_SHALLOW, &Q::QX_WATERS_SIDE_EARTH,
        &Q::QX_WATERS_SIDE_CONCRETE, &Q::QX_LEVELSITE, &Q::BICU_OBJ_MODEL,
        &V::BICU_COMBINED_STAIR, &V::BICU_NEW_COMBINED_STAIR, &Q::BICU_STAIR_STEP,
        &Q::BICU_STAIR_PLATFORM, &Q::BICU_STAIR_BEAM, &Q::BICU_NEW_STAIR_BEAM,
        &Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_PLANT_LAWN, &Q::QX_REGIONELEMENT_DRY_FARM,
        &Q::QX_REGIONELEMENT_WATER_STONE, &Q::QX_REGIONELEMENT_FLOOR_TILE, &Q::QX_REGIONELEMENT_FLOOR_TILE_1,
        &Q::QX_REGIONELEMENT_ASPHALT, &Q::QX_REGIONELEMENT_ASPHALT_1, &Q::QX_REGIONELEMENT_CEMENT,
        &Q::QX_REGIONELEMENT_CONCRETE, &Q::QX_REGIONELEMENT_GRAVEL, &Q::QX_SITE_REGION,
        &Q::QX_CONSTRUCTION_REGION, &Q::QX_OPERATION_REGION, &Q::QX_LIVING_REGION,
        &Q::QX_OFFICE_REGION, &Q::QX_MATERIAL_STORAGE_PROCESSING_REGION, &Q::QX_FOUNDATION_PIT_REGION,
        &Q::QX_NO_BUILD_ZONE, &Q::BICU_CURTAIN_WALL_SYSTEM, &Q::BICU_SURFACE_DIVISION,
        &Q::BICU_CURTAIN_WALL_PANEL, &Q::BICU_CURTAIN_WALL_MULLION, &Q::BICU_FRONTIER_PROTECTION,
        &Q::BICU_MOBILE_PROTECTIVE_RAILINGS, &Q::BICU_ELEVATOR_WELLHEAD_PROTECTION, &Q::BICU_ENTRANCE_PROTECTION,
        &Q::BICU_ASSEMBLY_EXTERNAL_HANGER_PANEL, &Q::BICU_ASSEMBLY_EXTERNAL_HANGER_MULLION, &V::BICU_TRENCH,
        &Q::QX_DRAWING_RAMP_SLAB, &Q::QX_DRAWING_RAMP_RAFT_FLOOR, &Q::QX_DRAWING_RAMP_SEGMENT,
        &Q::QX_DRAWING_RAMP_LANDING, &V::BICU_COLUMN_CAP, &V::BICU_PRESSURE_TOP,
        &V::BICU_COLUMN_SUPPORT, &V::BICU_STEP_INS, &V::BICU_APROLL,
    };
    // clang-format on
    return rows;
}
} // namespace qxtest
