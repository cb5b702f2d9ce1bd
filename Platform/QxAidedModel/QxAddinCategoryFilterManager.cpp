// The categories that add-ins contribute, and their own initialisation of a document.
#include "QxAidedModel/QxAddinCategoryFilterManager.h"

#include "VelaFoundation/TestControl.h"

namespace qx
{
namespace
{
// Keeps one process-wide record of the categories declared cuttable, the queries made about them
// and the documents handed over for style set-up. The hook registered here empties all three
// through Reset.
const vela::testcontrol::ResetRegistrar reset([] { QxAddinCategoryFilterManager::Get()->Reset(); });
}

QxAddinCategoryFilterManager* QxAddinCategoryFilterManager::Get()
{
    static QxAddinCategoryFilterManager manager;
    return &manager;
}

bool QxAddinCategoryFilterManager::IsCuttableCategoryByPlanViewCutPlane(const vela::UniIdentity& category)
{
    // Recorded before the lookup, so a query answered false, or a repeated one, appears in the
    // list too.
    cuttableQueries.push_back(category);
    return cuttable.count(category) != 0;
}

void QxAddinCategoryFilterManager::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
    vela::IDocument* document)
{
    initializedDocuments.push_back(document);
}

void QxAddinCategoryFilterManager::Reset()
{
    cuttable.clear();
    cuttableQueries.clear();
    initializedDocuments.clear();
}
} // namespace qx
