// A document's graphics materials, one per category.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
class VELA_API IGraphicsMaterialManager
{
public:
    virtual ~IGraphicsMaterialManager();
    /// The id of the category's material, or ElementId::InvalidID when it has none.
    virtual ElementId GetGraphicsMaterialIdByCategoryUid(const UniIdentity& category) const = 0;
    /// Creates the category's default material.
    virtual ElementId CreateGraphicsMaterialForCategory(const UniIdentity& category) = 0;
};
} // namespace vela
