// The project and family category uid trees of QxGraphicsStyleFilter.
#include "QxGraphicsStyleFilter.h"

#include "QxDebugWarning.h"
#include "QxModelBase/Public/ICategoryCompositionUtils.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/ICategoryLibrary.h"

#include <algorithm>
#include <set>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

const char* const kProjectFunction = "QxGraphicsStyleFilter::InitCategaryUidTreeForProject";
const char* const kFamilyFunction = "QxGraphicsStyleFilter::InitCategaryUidTreeForFamily";

// Placed under the root of a project tree, in order; an entry already in the tree is skipped.
const vela::UniIdentity* const kProjectRootEntries[] = {
    &V::BICU_WINDOW,                          // 1
    &V::BICU_NEW_WINDOW,                      // 2
    &V::BICU_DOOR,                            // 3
    &V::BICU_NEW_DOOR,                        // 4
    &V::BICU_STAIR,                           // 5
    &V::BICU_ROOF,                            // 6
    &V::BICU_PROFILE,                         // 7
    &V::BICU_RAILING,                         // 8
    &V::BICU_HANDRAIL,                        // 9
    &V::BICU_BALUSTER,                        // 10
    &V::BICU_LEVEL_TYPE,                      // 11
    &V::BICU_ELEVATION,                       // 12
    &V::BICU_GRID,                            // 13
    &V::BICU_GRID_TAG,                        // 14
    &V::BICU_NEW_LEVEL_TYPE,                  // 15
    &V::BICU_NEW_ELEVATION,                   // 16
    &V::BICU_NEW_GRID,                        // 17
    &V::BICU_NEW_GRID_TAG,                    // 18
    &V::BICU_MEASURING_ORIGIN_POINT,          // 19
    &V::BICU_MEPCONNECTOR,                    // 20
    &V::BICU_MECHANICAL_EQUIPMENT,            // 21
    &V::BICU_AIR_PIPE_FITTINGS,               // 22
    &V::BICU_AIR_PIPE_ACCESSORY,              // 23
    &V::BICU_PIPE_FITTINGS,                   // 24
    &V::BICU_PIPE_LINE_ACCESSORY,             // 25
    &V::BICU_STRUCTURE_WALL,                  // 26
    &V::BICU_STRUCTURE_COLUMN,                // 27
    &V::BICU_STRUCTURE_BEAM,                  // 28
    &V::BICU_STRUCTURE_FLOOR,                 // 29
    &V::BICU_STRUCTURE_SLOPELINE,             // 30
    &V::BICU_STRUCTURE_WALL_HOLE,             // 31
    &V::BICU_STRUCTURE_PLATE_HOLE,            // 32
    &V::BICU_CORNICE,                         // 33
    &V::BICU_POST_POURED_STRIP,               // 34
    &Q::QX_FLOWSECTION,                       // 35
    &V::BICU_BRICK_MEMBRANE,                  // 36
    &V::BICU_STRUCTURE_FOUNDATION,            // 37
    &V::BICU_BUILDING,                        // 38
    &V::BICU_CAMERA,                          // 39
    &V::BICU_ELEVATION_VIEW_SYMBOL,           // 40
    &V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER,    // 41
    &V::BICU_SECTION_VIEW_SYMBOL,             // 42
    &V::BICU_SECTION_VIEW_SYMBOL_LINE,        // 43
    &V::BICU_REVIT_ELEMENT,                   // 44
    &V::BICU_HOOPING_BAR,                     // 45
    &V::BICU_LONGITUDINAL_BAR,                // 46
    &V::BICU_STRUCTURE_STRIP_FOUNDATION,      // 47
    &V::BICU_NEW_WINDOW,                      // 48
    &V::BICU_NEW_DOOR,                        // 49
    &V::BICU_NEW_GRID,                        // 50
    &V::BICU_NEW_ROOF,                        // 51
    &V::BICU_NEW_ELEVATION,                   // 52
    &V::BICU_RAILING,                         // 53
    &V::BICU_MODEL_LINE,                      // 54
    &V::BICU_REFERENCE_PLANE,                 // 55
    &V::BICU_VIEW_SYMBOL,                     // 56
    &V::BICU_DRAWING_LINE,                    // 57
    &V::BICU_DIMENSION_TEXT,                  // 58
    &V::BICU_STATIC_DIMENSION,                // 59
    &V::BICU_IMPORTED_CAD_OBJECT,             // 60
    &V::BICU_POINT_FAMILY,                    // 61
    &V::BICU_LINE_FAMILY,                     // 62
    &V::BICU_IMPORTED_SKP_OBJECT,             // 63
    &Q::BICU_OBJ_MODEL,                       // 64
    &Q::BICU_ALIGNED_DIMENSION,               // 65
    &Q::BICU_ROTATED_DIMENSION,               // 66
    &Q::BICU_TAG_COLUMN,                      // 67
    &Q::BICU_TAG_BEAM,                        // 68
    &Q::BICU_TAG_FLOOR,                       // 69
    &Q::BICU_TAG_WALL,                        // 70
    &Q::BICU_TAG_MASONRY,                     // 71
    &Q::BICU_SUMP_PIT,                        // 72
    &Q::BICU_SYMBOL_COMPASS_DIMENSION,        // 73
    &Q::BICU_LEVEL_DIMENSION,                 // 74
    &Q::BICU_ANGULAR_DIMENSION,               // 75
    &Q::BICU_SYMBOL_LEADER_DIMENSION,         // 76
    &Q::BICU_SYMBOL_SLOPE_DIMENSION,          // 77
    &Q::BICU_FILLED_REGION,                   // 78
    &V::BICU_TEMPORARY_DIMENSION,             // 79
    &V::BICU_TEMPORARY_DIMENSION_GRIP_POINT,  // 80
    &Q::BICU_COORDINATE_DIMENSION,            // 81
    &Q::BICU_MOBILE_PROTECTIVE_RAILINGS,      // 82
    &Q::BICU_FRONTIER_PROTECTION,             // 83
    &Q::BICU_ENTRANCE_PROTECTION,             // 84
    &Q::BICU_ELEVATOR_WELLHEAD_PROTECTION,    // 85
    &Q::BICU_ELEVATOR_WELLHEAD_PROTECTION,    // 86
    &Q::BICU_CONCRETE_INDEPENDENT_FOUNDATION, // 87
    &Q::BICU_CONCRETE_PILE_FOUNDATION_CAP,    // 88
    &Q::BICU_CUSHION,                         // 89
    &Q::BICU_TOPOGRAPHY_POINT,                // 90
    &Q::QX_MAP,                               // 91
    &Q::QX_TOPOGRAPHY,                        // 92
    &Q::QX_EXCAVATION,                        // 93
    &Q::QX_WATERS,                            // 94
    &V::BICU_SECTION_VIEW_SYMBOL_BORDER,      // 95
    &V::BICU_SECTION_VIEW_SYMBOL,             // 96
    &V::BICU_VIEW_SYMBOL,                     // 97
    &V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER,    // 98
    &Q::BICU_ALIGNED_DIMENSION,               // 99
    &Q::BICU_ROTATED_DIMENSION,               // 100
    &Q::BICU_TAG_COLUMN,                      // 101
    &Q::BICU_TAG_BEAM,                        // 102
    &Q::BICU_TAG_FLOOR,                       // 103
    &Q::BICU_TAG_WALL,                        // 104
    &Q::BICU_TAG_MASONRY,                     // 105
    &Q::QX_BACKFILLING,                       // 106
    &Q::QX_LEVELSITE,                         // 107
    &Q::QX_REGIONELEMENT,                     // 108
    &Q::BICU_ASSEMBLY_EXTERNAL_HANGER,        // 109
    &Q::BICU_DRWAING_LAYOUT_FRAME,            // 110
    &Q::BICU_VIEWPORT_TITLE,                  // 111
    &Q::BICU_CURTAIN_WALL_SYSTEM,             // 112
    &V::BICU_TRENCH,                          // 113
    &Q::QX_KPA_INSTANCE,                      // 114
    &V::BICU_LINK_DOCUMENT_ELEMENT,           // 115
    &Q::QX_SITE_REGION,                       // 116
    &Q::QX_DRAWING_RAMP_SLAB,                 // 117
    &Q::QX_DRAWING_RAMP_RAFT_FLOOR,           // 118
    &V::BICU_COLUMN_CAP,                      // 119
    &V::BICU_PRESSURE_TOP,                    // 120
    &V::BICU_COLUMN_SUPPORT,                  // 121
    &V::BICU_STEP_INS,                        // 122
    &V::BICU_APROLL,                          // 123
};

struct UidLink
{
    const vela::UniIdentity* parent;
    const vela::UniIdentity* child;
};

// Hung under their parents after the root step, in order; the slope line follows them separately.
const UidLink kProjectLinks[] = {
    {&V::BICU_STRUCTURE_WALL, &Q::BICU_SHEAR_WALL},
    {&V::BICU_STRUCTURE_WALL, &Q::BICU_MASONRY_WALL},
    {&V::BICU_STRUCTURE_WALL, &Q::BICU_WALL_UNCATEGORY},
    {&V::BICU_STRUCTURE_COLUMN, &Q::BICU_FRAMED_COLUMN},
    {&V::BICU_STRUCTURE_COLUMN, &Q::BICU_CONTRSTUCTIONAL_COLUMN},
    {&V::BICU_STRUCTURE_COLUMN, &Q::BICU_COLUMN_UNCATEGORY},
    {&V::BICU_STRUCTURE_BEAM, &Q::BICU_FRAMED_BEAM},
    {&V::BICU_STRUCTURE_BEAM, &Q::BICU_LINK_BEAM},
    {&V::BICU_STRUCTURE_BEAM, &Q::BICU_RING_BEAM},
    {&V::BICU_STRUCTURE_BEAM, &Q::BICU_LINTEL_BEAM},
    {&V::BICU_STRUCTURE_BEAM, &Q::BICU_BEAM_UNCATEGORY},
    {&V::BICU_STRUCTURE_BEAM, &V::BICU_AXILLARY_ANGLE},
    {&Q::BICU_CURTAIN_WALL_SYSTEM, &Q::BICU_CURTAIN_WALL_PANEL},
    {&Q::BICU_CURTAIN_WALL_SYSTEM, &Q::BICU_CURTAIN_WALL_MULLION},
    {&Q::BICU_CURTAIN_WALL_SYSTEM, &Q::BICU_SURFACE_DIVISION},
    {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER, &Q::BICU_ASSEMBLY_EXTERNAL_HANGER_PANEL},
    {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER, &Q::BICU_ASSEMBLY_EXTERNAL_HANGER_MULLION},
    {&V::BICU_STAIR, &V::BICU_NEW_COMBINED_STAIR},
    {&V::BICU_STAIR, &V::BICU_COMBINED_STAIR},
    {&V::BICU_STAIR, &V::BICU_NEW_STAIR},
    {&V::BICU_STAIR, &Q::BICU_STAIR_STEP},
    {&V::BICU_STAIR, &Q::BICU_STAIR_PLATFORM},
    {&V::BICU_STAIR, &Q::BICU_STAIR_BEAM},
    {&V::BICU_STAIR, &Q::BICU_NEW_STAIR_BEAM},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_PLANT_LAWN},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_DRY_FARM},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_WATER_STONE},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_FLOOR_TILE},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_FLOOR_TILE_1},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_ASPHALT},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_ASPHALT_1},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_CEMENT},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_CONCRETE},
    {&Q::QX_REGIONELEMENT, &Q::QX_REGIONELEMENT_GRAVEL},
    {&Q::QX_SITE_REGION, &Q::QX_CONSTRUCTION_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_OPERATION_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_LIVING_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_OFFICE_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_MATERIAL_STORAGE_PROCESSING_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_FOUNDATION_PIT_REGION},
    {&Q::QX_SITE_REGION, &Q::QX_NO_BUILD_ZONE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_WATERSUPPLYANDDRAINAGE_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_HEATING_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_ELECTRICAL_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_FIREFIGHTING_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_HVAC_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_WEAKELECTRICITY_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_INDUSTRIALPIPING_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_IFC_OTHER_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_IFC_WALL_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_IFC_BEAM_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_IFC_SLAB_INSTANCE},
    {&Q::QX_KPA_INSTANCE, &Q::QX_IFC_COLUMN_INSTANCE},
    {&Q::QX_WATERS, &Q::QX_WATERS_DEEP},
    {&Q::QX_WATERS, &Q::QX_WATERS_SHALLOW},
    {&Q::QX_WATERS, &Q::QX_WATERS_SIDE_EARTH},
    {&Q::QX_WATERS, &Q::QX_WATERS_SIDE_CONCRETE},
};

// Taken out of the tree before the links, so that they end up under the stair wherever they were.
const vela::UniIdentity* const kRemovedStairCategories[] = {
    &V::BICU_COMBINED_STAIR, &V::BICU_NEW_STAIR, &Q::BICU_STAIR_STEP, &Q::BICU_STAIR_PLATFORM, &Q::BICU_STAIR_BEAM,
};

// Placed under the root of a family tree, in order.
const vela::UniIdentity* const kFamilyRootEntries[] = {
    &V::BICU_REFERENCE_PLANE, &V::BICU_SKETCH_LINE,          &V::BICU_MODEL_LINE,
    &V::BICU_FAM_CONSTRAINT,  &V::BICU_SKETCH_LOCATION_LINE, &V::BICU_REFERENCE_LINE,
};

bool HasChildWithGuid(const vela::IUidTree& tree, const vela::UniIdentity& parent, const vela::UniIdentity& child)
{
    const auto& children = tree.GetChildren(parent);
    return std::any_of(children.begin(), children.end(),
                       [&child](const vela::UniIdentity& entry) { return entry.GetGuid() == child.GetGuid(); });
}

// The library's tree, or null after the warning of the step that failed.
vela::IUidTree* FindUidTree(vela::IDocument* document, const char* function)
{
    vela::ICategoryLibrary* library = vela::ICategoryLibrary::Get(document);
    if (!library)
    {
        QX_DEBUG_WARN(function, L"pCategoryLibary==nullptr");
        return nullptr;
    }
    vela::IUidTree* tree = library->GetUidTree();
    if (!tree)
        QX_DEBUG_WARN(function, L"pUiTree==nullptr");
    return tree;
}

// Places the entry under the root unless the root has it; an invalid root or entry is skipped.
void PlaceUnderRoot(vela::IUidTree& tree, const vela::UniIdentity& root, const vela::UniIdentity& entry,
                    const char* function)
{
    if (!root.IsValid())
    {
        QX_DEBUG_WARN(function, L"parentUid无效");
        return;
    }
    if (!entry.IsValid())
    {
        QX_DEBUG_WARN(function, L"childUid无效");
        return;
    }
    if (!HasChildWithGuid(tree, root, entry))
        tree.AddChild(root, entry);
}

// Links the child under the parent unless the parent has it; an invalid end is reported, the link made anyway.
void Link(vela::IUidTree& tree, const vela::UniIdentity& parent, const vela::UniIdentity& child)
{
    if (!parent.IsValid())
        QX_DEBUG_WARN(kProjectFunction, L"parentUid无效");
    if (!child.IsValid())
        QX_DEBUG_WARN(kProjectFunction, L"childUid无效");
    if (!HasChildWithGuid(tree, parent, child))
        tree.AddChild(parent, child);
}
} // namespace

void QxGraphicsStyleFilter::InitCategaryUidTreeForProject(vela::IDocument* document) const
{
    vela::IUidTree* tree = FindUidTree(document, kProjectFunction);
    if (!tree)
        return;
    RemoveUnmatchedCategoriesFromUidTree(tree);
    const vela::UniIdentity root = tree->GetRootUid();

    for (const vela::UniIdentity* entry : kProjectRootEntries)
        if (!tree->ContainsUid(*entry))
            PlaceUnderRoot(*tree, root, *entry, kProjectFunction);

    for (const UidLink& link : kProjectLinks)
        Link(*tree, *link.parent, *link.child);

    // The slope line is a root entry too, so it comes out from under the root before it goes under the model line.
    if (tree->ContainsUid(V::BICU_STRUCTURE_SLOPELINE))
        tree->RemoveUid(V::BICU_STRUCTURE_SLOPELINE);
    Link(*tree, V::BICU_MODEL_LINE, V::BICU_STRUCTURE_SLOPELINE);

    // Only its warnings matter here; the tree it builds is a copy.
    qx::ICategoryCompositionUtils::GetGlobalUidTree(document);
}

void QxGraphicsStyleFilter::InitCategaryUidTreeForFamily(vela::IDocument* document) const
{
    vela::IUidTree* tree = FindUidTree(document, kFamilyFunction);
    if (!tree)
        return;
    const vela::UniIdentity root = tree->GetRootUid();
    for (const vela::UniIdentity* entry : kFamilyRootEntries)
        PlaceUnderRoot(*tree, root, *entry, kFamilyFunction);
}

void QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree(vela::IUidTree* uidTree) const
{
    if (!uidTree)
    {
        QX_DEBUG_WARN("QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree", L"pUiTree为空r");
        return;
    }
    std::set<vela::UniIdentity> removed;
    for (const vela::UniIdentity* category : kRemovedStairCategories)
        removed.insert(*category);
    for (const vela::UniIdentity& category : removed)
        if (uidTree->ContainsUid(category))
            uidTree->RemoveUid(category);
}
