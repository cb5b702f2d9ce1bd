// A view of a document's model, as far as the element-visibility filters are asked about one.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
/// The view in which elements are shown; filters may answer differently per view.
class VELA_API IModelView
{
public:
    virtual ~IModelView();
};
} // namespace vela
