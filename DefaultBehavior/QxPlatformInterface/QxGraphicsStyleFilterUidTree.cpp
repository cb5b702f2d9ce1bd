// The project and family category uid trees of QxGraphicsStyleFilter.
#include "QxGraphicsStyleFilter.h"

void QxGraphicsStyleFilter::InitCategaryUidTreeForProject(vela::IDocument*) const {}
void QxGraphicsStyleFilter::InitCategaryUidTreeForFamily(vela::IDocument*) const {}
void QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree(vela::IUidTree*) const {}
