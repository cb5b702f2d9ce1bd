// The upgrader "interactionComponentsUpgrader20210203": sets the category uid again on elements of older
// versions that hold the implementation uid of a viewport title or a level as their category.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "QxDebugWarning.h"
#include "QxDraft/ViewportTitle.h"
#include "QxModelBase/ILevel.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElement.h"

namespace
{
void InteractionComponentsUpgradeRoutine(void* document)
{
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        QX_DEBUG_WARN("InteractionComponentsUpgradeRoutine", L"pDoc为空");
        return;
    }
    if (pDoc->IsFamilyDocument())
        return;
    for (vela::IElement* pElement : pDoc->GetAllElements())
    {
        if (!pElement)
        {
            QX_DEBUG_WARN("InteractionComponentsUpgradeRoutine", L"pElement为空");
            continue;
        }
        vela::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
        if (!pBasicInfo)
        {
            QX_DEBUG_WARN("InteractionComponentsUpgradeRoutine", L"pBasicInfo为空");
            continue;
        }
        const vela::UniIdentity categoryUid = pBasicInfo->GetCategoryUid();
        // The element is handed the identity it already holds: the platform acts on the call itself.
        if (categoryUid == qx::ViewportTitle::GetImplementationUid() ||
            categoryUid == qx::ILevel::GetImplementationUid())
            pBasicInfo->SetCategoryUid(categoryUid);
    }
}

QX_DOC_UPGRADER(4, InteractionComponentsUpgradeRoutine);
} // namespace
