// The default graphics styles and materials of a project document's built-in categories.
#include "QxGraphicsStyleFilter.h"

bool QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
    vela::IDocument*) const
{
    return false;
}

bool QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(
    vela::IDocument*) const
{
    return false;
}
