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

// Shapes a document's category uid tree in place from constant tables. The project path takes some
// stair categories out, places the root entries, hangs children under their parents and finally
// moves the slope line under the model line. The order matters: a root entry is skipped if it is
// anywhere in the tree, whereas a link checks only the children of its own parent. The family path
// just places a few root entries. If the library or its tree is missing, a warning is raised and
// nothing is changed.
const char* const kProjectFunction = "QxGraphicsStyleFilter::InitCategaryUidTreeForProject";
// The helpers used by both paths take one of these two names, so that a warning tells which path
// raised it.
const char* const kFamilyFunction = "QxGraphicsStyleFilter::InitCategaryUidTreeForFamily";

// Placed under the root of a project tree, in order; an entry already in the tree is skipped.
const vela::UniIdentity* const kProjectRootEntries[] = {
    &V::BICU_WINDOW,
    &V::BICU_NEW_WINDOW,
    &V::BICU_DOOR,
    &V::BICU_NEW_DOOR,
    &V::BICU_STAIR,
    &V::BICU_ROOF,
    &V::BICU_PROFILE,
    &V::BICU_RAILING,
    &V::BICU_HANDRAIL,
    &V::BICU_BALUSTER,
    &V::BICU_LEVEL_TYPE,
    &V::BICU_ELEVATION,
    &V::BICU_GRID,
    &V::BICU_GRID_TAG,
    &V::BICU_NEW_LEVEL_TYPE,
    &V::BICU_NEW_ELEVATION,
    &V::BICU_NEW_GRID,
    &V::BICU_NEW_GRID_TAG,
    &V::BICU_MEASURING_ORIGIN_POINT,
    &V::BICU_MEPCONNECTOR,
    &V::BICU_MECHANICAL_EQUIPMENT,
    &V::BICU_AIR_PIPE_FITTINGS,
    &V::BICU_AIR_PIPE_ACCESSORY,
    &V::BICU_PIPE_FITTINGS,
    &V::BICU_PIPE_LINE_ACCESSORY,
    &V::BICU_STRUCTURE_WALL,
    &V::BICU_STRUCTURE_COLUMN,
    &V::BICU_STRUCTURE_BEAM,
    &V::BICU_STRUCTURE_FLOOR,
    &V::BICU_STRUCTURE_SLOPELINE,
    &V::BICU_STRUCTURE_WALL_HOLE,
    &V::BICU_STRUCTURE_PLATE_HOLE,
    &V::BICU_CORNICE,
    &V::BICU_POST_POURED_STRIP,
    &Q::QX_FLOWSECTION,
    &V::BICU_BRICK_MEMBRANE,
    &V::BICU_STRUCTURE_FOUNDATION,
    &V::BICU_BUILDING,
    &V::BICU_CAMERA,
    &V::BICU_ELEVATION_VIEW_SYMBOL,
    &V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER,
    &V::BICU_SECTION_VIEW_SYMBOL,
    &V::BICU_SECTION_VIEW_SYMBOL_LINE,
    &V::BICU_REVIT_ELEMENT,
    &V::BICU_HOOPING_BAR,
    &V::BICU_LONGITUDINAL_BAR,
    &V::BICU_STRUCTURE_STRIP_FOUNDATION,
    &V::BICU_NEW_WINDOW,
    &V::BICU_NEW_DOOR,
    &V::BICU_NEW_GRID,
    &V::BICU_NEW_ROOF,
    &V::BICU_NEW_ELEVATION,
    &V::BICU_RAILING,
    &V::BICU_MODEL_LINE,
    &V::BICU_REFERENCE_PLANE,
    &V::BICU_VIEW_SYMBOL,
    &V::BICU_DRAWING_LINE,
    &V::BICU_DIMENSION_TEXT,
    &V::BICU_STATIC_DIMENSION,
    &V::BICU_IMPORTED_CAD_OBJECT,
    &V::BICU_POINT_FAMILY,
    &V::BICU_LINE_FAMILY,
    &V::BICU_IMPORTED_SKP_OBJECT,
    &Q::BICU_OBJ_MODEL,
    &Q::BICU_ALIGNED_DIMENSION,
    &Q::BICU_ROTATED_DIMENSION,
    &Q::BICU_TAG_COLUMN,
    &Q::BICU_TAG_BEAM,
    &Q::BICU_TAG_FLOOR,
    &Q::BICU_TAG_WALL,
    &Q::BICU_TAG_MASONRY,
    &Q::BICU_SUMP_PIT,
    &Q::BICU_SYMBOL_COMPASS_DIMENSION,
    &Q::BICU_LEVEL_DIMENSION,
    &Q::BICU_ANGULAR_DIMENSION,
    &Q::BICU_SYMBOL_LEADER_DIMENSION,
    &Q::BICU_SYMBOL_SLOPE_DIMENSION,
    &Q::BICU_FILLED_REGION,
    &V::BICU_TEMPORARY_DIMENSION,
    &V::BICU_TEMPORARY_DIMENSION_GRIP_POINT,
    &Q::BICU_COORDINATE_DIMENSION,
    &Q::BICU_MOBILE_PROTECTIVE_RAILINGS,
    &Q::BICU_FRONTIER_PROTECTION,
    &Q::BICU_ENTRANCE_PROTECTION,
    &Q::BICU_ELEVATOR_WELLHEAD_PROTECTION,
    &Q::BICU_ELEVATOR_WELLHEAD_PROTECTION,
    &Q::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
    &Q::BICU_CONCRETE_PILE_FOUNDATION_CAP,
    &Q::BICU_CUSHION,
    &Q::BICU_TOPOGRAPHY_POINT,
    &Q::QX_MAP,
    &Q::QX_TOPOGRAPHY,
    &Q::QX_EXCAVATION,
    &Q::QX_WATERS,
    &V::BICU_SECTION_VIEW_SYMBOL_BORDER,
    &V::BICU_SECTION_VIEW_SYMBOL,
    &V::BICU_VIEW_SYMBOL,
    &V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER,
    &Q::BICU_ALIGNED_DIMENSION,
    &Q::BICU_ROTATED_DIMENSION,
    &Q::BICU_TAG_COLUMN,
    &Q::BICU_TAG_BEAM,
    &Q::BICU_TAG_FLOOR,
    &Q::BICU_TAG_WALL,
    &Q::BICU_TAG_MASONRY,
    &Q::QX_BACKFILLING,
    &Q::QX_LEVELSITE,
    &Q::QX_REGIONELEMENT,
    &Q::BICU_ASSEMBLY_EXTERNAL_HANGER,
    &Q::BICU_DRWAING_LAYOUT_FRAME,
    &Q::BICU_VIEWPORT_TITLE,
    &Q::BICU_CURTAIN_WALL_SYSTEM,
    &V::BICU_TRENCH,
    &Q::QX_KPA_INSTANCE,
    &V::BICU_LINK_DOCUMENT_ELEMENT,
    &Q::QX_SITE_REGION,
    &Q::QX_DRAWING_RAMP_SLAB,
    &Q::QX_DRAWING_RAMP_RAFT_FLOOR,
    &V::BICU_COLUMN_CAP,
    &V::BICU_PRESSURE_TOP,
    &V::BICU_COLUMN_SUPPORT,
    &V::BICU_STEP_INS,
    &V::BICU_APROLL,
};

// One parent and child pair of the link table. Only addresses are kept, so setting up the table
// reads no identity's value; the values are first read when a tree is built.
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

// Looks at the direct children of the parent only. A child deeper down, or under another parent,
// gives false, and so does a parent without children.
bool HasChildWithGuid(const vela::IUidTree& tree, const vela::UniIdentity& parent, const vela::UniIdentity& child)
{
    const auto& children = tree.GetChildren(parent);
    return std::any_of(children.begin(), children.end(),
                       [&child](const vela::UniIdentity& entry) { return entry.GetGuid() == child.GetGuid(); });
}

// The library's tree, or null after the warning of the step that failed.
vela::IUidTree* FindUidTree(vela::IDocument* document, const char* function)
{
    // The tree belongs to the library, so callers get a plain pointer that they must not delete.
    vela::ICategoryLibrary* library = vela::ICategoryLibrary::Get(document);
    if (!library)
    {
        QX_DEBUG_WARN(function, L"pCategoryLibary==nullptr");
        return nullptr;
    }
    vela::IUidTree* tree = library->GetUidTree();
    if (!tree)
        QX_DEBUG_WARN(function, L"pUiTree==nullptr");
    // The null pointer is passed on after the warning, so callers need only one test for both
    // failures.
    return tree;
}

// Places the entry under the root unless the root has it; an invalid root or entry is skipped.
void PlaceUnderRoot(vela::IUidTree& tree, const vela::UniIdentity& root, const vela::UniIdentity& entry,
                    const char* function)
{
    // The root is checked again for each entry, so an invalid root raises one warning per entry
    // and nothing is placed.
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
    // This test sees only the root's own children. The project path has already ruled out entries
    // elsewhere in the tree with ContainsUid; the family path relies on this test alone.
    if (!HasChildWithGuid(tree, root, entry))
        tree.AddChild(root, entry);
}

// Links the child under the parent unless the parent has it; an invalid end is reported, the link made anyway.
void Link(vela::IUidTree& tree, const vela::UniIdentity& parent, const vela::UniIdentity& child)
{
    // Unlike PlaceUnderRoot, neither check returns, so a link with two invalid ends raises both
    // warnings.
    if (!parent.IsValid())
        QX_DEBUG_WARN(kProjectFunction, L"parentUid无效");
    if (!child.IsValid())
        QX_DEBUG_WARN(kProjectFunction, L"childUid无效");
    // Repeating a link adds nothing, but a child that sits under a different parent is not
    // noticed. That is why the stair categories and the slope line are taken out of the tree
    // before they are linked.
    if (!HasChildWithGuid(tree, parent, child))
        tree.AddChild(parent, child);
}
} // namespace

void QxGraphicsStyleFilter::InitCategaryUidTreeForProject(vela::IDocument* document) const
{
    vela::IUidTree* tree = FindUidTree(document, kProjectFunction);
    if (!tree)
        return;
    // Has to run before the links. BICU_COMBINED_STAIR, for one, is taken out here wherever it
    // was, and its link then puts it under BICU_STAIR. All five removed categories come back this
    // way, and none of them is a root entry.
    RemoveUnmatchedCategoriesFromUidTree(tree);
    // Kept as a copy, so it does not depend on the tree's storage while entries are being added.
    const vela::UniIdentity root = tree->GetRootUid();

    // ContainsUid searches the whole tree, so an entry already under some other parent stays
    // there. It also makes repeats in the table harmless: BICU_NEW_WINDOW is listed twice, and the
    // second one is passed over.
    for (const vela::UniIdentity* entry : kProjectRootEntries)
        if (!tree->ContainsUid(*entry))
            PlaceUnderRoot(*tree, root, *entry, kProjectFunction);

    // Each parent in the table is also a root entry, so the root step above must come first for
    // the parents to be in the tree. None of the children in this table is a root entry.
    for (const UidLink& link : kProjectLinks)
        Link(*tree, *link.parent, *link.child);

    // The slope line is a root entry too, so it comes out from under the root before it goes under the model line.
    if (tree->ContainsUid(V::BICU_STRUCTURE_SLOPELINE))
        tree->RemoveUid(V::BICU_STRUCTURE_SLOPELINE);
    // On a later run the root step passes over the slope line, because it is already under the
    // model line. It is then taken out and linked again, so it ends up under the same parent.
    Link(*tree, V::BICU_MODEL_LINE, V::BICU_STRUCTURE_SLOPELINE);

    // Only its warnings matter here; the tree it builds is a copy.
    qx::ICategoryCompositionUtils::GetGlobalUidTree(document);
}

// Removes nothing and makes no links. Entries that the tree already has under other parents are
// not moved.
void QxGraphicsStyleFilter::InitCategaryUidTreeForFamily(vela::IDocument* document) const
{
    vela::IUidTree* tree = FindUidTree(document, kFamilyFunction);
    if (!tree)
        return;
    const vela::UniIdentity root = tree->GetRootUid();
    // An entry that the root already has is skipped, so a repeated call adds no second copy. This
    // matters for BICU_MODEL_LINE and BICU_REFERENCE_PLANE, which the project path also places
    // under the root.
    for (const vela::UniIdentity* entry : kFamilyRootEntries)
        PlaceUnderRoot(*tree, root, *entry, kFamilyFunction);
}

// Takes out only the five listed stair categories; BICU_NEW_COMBINED_STAIR and BICU_NEW_STAIR_BEAM
// are linked under the stair too but are not removed first.
void QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree(vela::IUidTree* uidTree) const
{
    if (!uidTree)
    {
        QX_DEBUG_WARN("QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree", L"pUiTree为空r");
        return;
    }
    // The set drops repeats and makes the removal order follow the ordering of the identities, not
    // the order of the table.
    std::set<vela::UniIdentity> removed;
    for (const vela::UniIdentity* category : kRemovedStairCategories)
        removed.insert(*category);
    // Presence is tested right before each removal, so the test takes account of what earlier
    // removals did to the tree, and a category that is absent is passed over without a warning.
    for (const vela::UniIdentity& category : removed)
        if (uidTree->ContainsUid(category))
            uidTree->RemoveUid(category);
}
