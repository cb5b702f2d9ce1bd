// The four elevation views of a project, one looking at each side of the model.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
class IDocument;
}

namespace qx
{
class ITarnModelView;

class VELA_API TarnModelViewUtil
{
public:
    /// Each gives the new elevation view, or null for a null document.
    static ITarnModelView* CreateEastElevationView(vela::IDocument* document);
    static ITarnModelView* CreateWestElevationView(vela::IDocument* document);
    static ITarnModelView* CreateSouthElevationView(vela::IDocument* document);
    static ITarnModelView* CreateNorthElevationView(vela::IDocument* document);
};
} // namespace qx
