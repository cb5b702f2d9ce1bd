// What the door, window and wall upgraders share: giving each instance of their categories a type-list behaviour.
#include "DocumentUpgrader/QxTypeListBehaviorUpgrade.h"

#include "VelaModelInterface/IElement.h"

namespace qx::detail
{
// Walks the instances of the listed categories and fills the one key of their external data where
// it is empty. What differs between the upgraders, such as the factory, the follow-up step and the
// warner, comes in through the TypeListBehaviorUpgrade, so the walk knows no category itself. The
// filled key is the only mark of work done: a second run replaces no behaviour, yet it calls the
// follow-up step again.
const std::wstring TypeListBehaviorKey(L"TypeGetAndSwitchExternalDataId");

void UpgradeTypeListBehaviors(void* document, const TypeListBehaviorUpgrade& upgrade)
{
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        upgrade.warn(L"pDoc为空。");
        return;
    }
    if (pDoc->IsFamilyDocument())
        return;

    std::vector<vela::IElement*> elements;
    for (const vela::UniIdentity* category : upgrade.categories)
    {
        const std::vector<vela::IElement*> ofCategory = pDoc->GetElementsByCategoryUid(*category);
        elements.insert(elements.end(), ofCategory.begin(), ofCategory.end());
    }

    for (vela::IElement* pElement : elements)
    {
        // The null test must stand first, as the second test calls through the pointer.
        if (!pElement || (upgrade.needsBasicInformation && !pElement->GetBasicInformation()))
        {
            upgrade.warn(L"pElement为空。");
            continue;
        }
        auto* pInstance = vela::quick_cast<vela::IInstance>(pElement);
        if (!pInstance)
            continue;
        vela::IElementExternalDataComponent* pExternalDataComponent = pInstance->GetExternalDataComponent();
        if (!pExternalDataComponent)
        {
            upgrade.warn(L"pExternalDataComponent为空");
            continue;
        }
        if (!pExternalDataComponent->GetExternalData(TypeListBehaviorKey))
        {
            vela::OwnerPtr<vela::IExternalData> behavior = upgrade.makeBehavior();
            // The owner is set while this pointer still holds the behaviour; the next line moves
            // it away.
            behavior->SetOwnerElement(pElement);
            pExternalDataComponent->SetExternalData(TypeListBehaviorKey, std::move(behavior));
        }
        if (upgrade.afterBehavior)
            upgrade.afterBehavior(*pDoc, *pInstance, upgrade.warn);
    }
}
} // namespace qx::detail
