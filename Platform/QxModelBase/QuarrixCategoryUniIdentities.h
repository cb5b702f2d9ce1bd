// The category identities of the product: fixed GUIDs, the same on every build and machine.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

namespace qx
{
struct VELA_API QuarrixCategoryUniIdentities
{
    static const vela::UniIdentity BICU_ALIGNED_DIMENSION;
    static const vela::UniIdentity BICU_ANGULAR_DIMENSION;
    static const vela::UniIdentity BICU_ASSEMBLY_EXTERNAL_HANGER;
    static const vela::UniIdentity BICU_ASSEMBLY_EXTERNAL_HANGER_MULLION;
    static const vela::UniIdentity BICU_ASSEMBLY_EXTERNAL_HANGER_PANEL;
    static const vela::UniIdentity BICU_BEAM_UNCATEGORY;
    static const vela::UniIdentity BICU_COLUMN_UNCATEGORY;
    static const vela::UniIdentity BICU_CONCRETE_INDEPENDENT_FOUNDATION;
    static const vela::UniIdentity BICU_CONCRETE_PILE_FOUNDATION_CAP;
    static const vela::UniIdentity BICU_CONTRSTUCTIONAL_COLUMN;
    static const vela::UniIdentity BICU_COORDINATE_DIMENSION;
    static const vela::UniIdentity BICU_CURTAIN_WALL_MULLION;
    static const vela::UniIdentity BICU_CURTAIN_WALL_PANEL;
    static const vela::UniIdentity BICU_CURTAIN_WALL_SYSTEM;
    static const vela::UniIdentity BICU_CUSHION;
    static const vela::UniIdentity BICU_DRWAING_LAYOUT_FRAME;
    static const vela::UniIdentity BICU_ELEVATOR_WELLHEAD_PROTECTION;
    static const vela::UniIdentity BICU_ENTRANCE_PROTECTION;
    static const vela::UniIdentity BICU_FILLED_REGION;
    static const vela::UniIdentity BICU_FRAMED_BEAM;
    static const vela::UniIdentity BICU_FRAMED_COLUMN;
    static const vela::UniIdentity BICU_FRONTIER_PROTECTION;
    static const vela::UniIdentity BICU_IFC_MODEL;
    static const vela::UniIdentity BICU_LEVEL_DIMENSION;
    static const vela::UniIdentity BICU_LINK_BEAM;
    static const vela::UniIdentity BICU_LINTEL_BEAM;
    static const vela::UniIdentity BICU_MASONRY_WALL;
    static const vela::UniIdentity BICU_MOBILE_PROTECTIVE_RAILINGS;
    static const vela::UniIdentity BICU_NEW_STAIR_BEAM;
    static const vela::UniIdentity BICU_OBJ_MODEL;
    static const vela::UniIdentity BICU_RING_BEAM;
    static const vela::UniIdentity BICU_ROTATED_DIMENSION;
    static const vela::UniIdentity BICU_SHEAR_WALL;
    static const vela::UniIdentity BICU_STAIR_BEAM;
    static const vela::UniIdentity BICU_STAIR_PLATFORM;
    static const vela::UniIdentity BICU_STAIR_STEP;
    static const vela::UniIdentity BICU_STAIR_UNCATEGORY;
    static const vela::UniIdentity BICU_SUMP_PIT;
    static const vela::UniIdentity BICU_SURFACE_DIVISION;
    static const vela::UniIdentity BICU_SYMBOL_COMPASS_DIMENSION;
    static const vela::UniIdentity BICU_SYMBOL_LEADER_DIMENSION;
    static const vela::UniIdentity BICU_SYMBOL_SLOPE_DIMENSION;
    static const vela::UniIdentity BICU_TAG_BEAM;
    static const vela::UniIdentity BICU_TAG_COLUMN;
    static const vela::UniIdentity BICU_TAG_FLOOR;
    static const vela::UniIdentity BICU_TAG_MASONRY;
    static const vela::UniIdentity BICU_TAG_WALL;
    static const vela::UniIdentity BICU_TOPOGRAPHY_POINT;
    static const vela::UniIdentity BICU_VIEWPORT_TITLE;
    static const vela::UniIdentity BICU_WALL_UNCATEGORY;
    static const vela::UniIdentity QX_BACKFILLING;
    static const vela::UniIdentity QX_CONSTRUCTION_REGION;
    static const vela::UniIdentity QX_DRAWING_RAMP_LANDING;
    static const vela::UniIdentity QX_DRAWING_RAMP_RAFT_FLOOR;
    static const vela::UniIdentity QX_DRAWING_RAMP_SEGMENT;
    static const vela::UniIdentity QX_DRAWING_RAMP_SLAB;
    static const vela::UniIdentity QX_ELECTRICAL_INSTANCE;
    static const vela::UniIdentity QX_EXCAVATION;
    static const vela::UniIdentity QX_FIREFIGHTING_INSTANCE;
    static const vela::UniIdentity QX_FLOWSECTION;
    static const vela::UniIdentity QX_FOUNDATION_PIT_REGION;
    static const vela::UniIdentity QX_HEATING_INSTANCE;
    static const vela::UniIdentity QX_HVAC_INSTANCE;
    static const vela::UniIdentity QX_IFC_BEAM_INSTANCE;
    static const vela::UniIdentity QX_IFC_COLUMN_INSTANCE;
    static const vela::UniIdentity QX_IFC_OTHER_INSTANCE;
    static const vela::UniIdentity QX_IFC_SLAB_INSTANCE;
    static const vela::UniIdentity QX_IFC_WALL_INSTANCE;
    static const vela::UniIdentity QX_INDUSTRIALPIPING_INSTANCE;
    static const vela::UniIdentity QX_KPA_INSTANCE;
    static const vela::UniIdentity QX_LEVELSITE;
    static const vela::UniIdentity QX_LIVING_REGION;
    static const vela::UniIdentity QX_MAP;
    static const vela::UniIdentity QX_MATERIAL_STORAGE_PROCESSING_REGION;
    static const vela::UniIdentity QX_NO_BUILD_ZONE;
    static const vela::UniIdentity QX_OFFICE_REGION;
    static const vela::UniIdentity QX_OPERATION_REGION;
    static const vela::UniIdentity QX_REGIONELEMENT;
    static const vela::UniIdentity QX_REGIONELEMENT_ASPHALT;
    static const vela::UniIdentity QX_REGIONELEMENT_ASPHALT_1;
    static const vela::UniIdentity QX_REGIONELEMENT_CEMENT;
    static const vela::UniIdentity QX_REGIONELEMENT_CONCRETE;
    static const vela::UniIdentity QX_REGIONELEMENT_DRY_FARM;
    static const vela::UniIdentity QX_REGIONELEMENT_FLOOR_TILE;
    static const vela::UniIdentity QX_REGIONELEMENT_FLOOR_TILE_1;
    static const vela::UniIdentity QX_REGIONELEMENT_GRAVEL;
    static const vela::UniIdentity QX_REGIONELEMENT_PLANT_LAWN;
    static const vela::UniIdentity QX_REGIONELEMENT_WATER_STONE;
    static const vela::UniIdentity QX_SITE_REGION;
    static const vela::UniIdentity QX_TOPOGRAPHY;
    static const vela::UniIdentity QX_WATERS;
    static const vela::UniIdentity QX_WATERSUPPLYANDDRAINAGE_INSTANCE;
    static const vela::UniIdentity QX_WATERS_DEEP;
    static const vela::UniIdentity QX_WATERS_SHALLOW;
    static const vela::UniIdentity QX_WATERS_SIDE_CONCRETE;
    static const vela::UniIdentity QX_WATERS_SIDE_EARTH;
    static const vela::UniIdentity QX_WEAKELECTRICITY_INSTANCE;
};
} // namespace qx
