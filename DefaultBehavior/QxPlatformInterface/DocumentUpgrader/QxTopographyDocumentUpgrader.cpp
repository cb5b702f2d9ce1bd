// The upgrader "updateTopography20201112": gives every topography a name that no other topography has.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "QxDebugWarning.h"
#include "QxModelBase/AutoNameManager.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxModelBase/TarnDocUtils.h"

namespace
{
void updateTopography(void* document)
{
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        QX_DEBUG_WARN("updateTopography", L"pDoc为空");
        return;
    }
    for (vela::IElement* element :
         qx::TarnDocUtils::GetElementsByCategory(pDoc, qx::QuarrixCategoryUniIdentities::QX_TOPOGRAPHY))
        qx::AutoNameManager::SetUnrepeatableName(element, L"");
}

QX_DOC_UPGRADER(8, updateTopography);
} // namespace
