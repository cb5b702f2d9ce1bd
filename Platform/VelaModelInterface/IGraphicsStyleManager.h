// A document's graphics styles, one per category.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
class IGraphicsStyleData;

class VELA_API IGraphicsStyleManager
{
public:
    virtual ~IGraphicsStyleManager();
    /// The id of the category's style, or ElementId::InvalidID when it has none.
    virtual ElementId GetGraphicsStyleIdByCategoryUid(const UniIdentity& category) const = 0;
    /// Creates the category's style from a copy of the data; keeps no reference to it.
    virtual ElementId CreateGraphicsStyleForCategory(const UniIdentity& category, const IGraphicsStyleData& data) = 0;
};
} // namespace vela
