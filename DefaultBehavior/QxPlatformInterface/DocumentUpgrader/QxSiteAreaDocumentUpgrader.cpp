// The upgrader "updateSiteArea20201110": gives the site areas of the region categories the current components
// and refreshes their text position, area and display.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "QxDebugWarning.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxTopography/QxSiteArea.h"
#include "QxTopography/QxSiteAreaCopyPasteBehavior.h"
#include "QxTopography/QxSiteAreaCopyStrategyComponent.h"
#include "QxTopography/SiteAreaUiManipulatorComponent.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IGenericElement.h"

#include <algorithm>
#include <iterator>

namespace
{
using Ids = qx::QuarrixCategoryUniIdentities;

// The site region and the no-build zone are not among them.
const vela::UniIdentity* const regionCategories[] = {
    &Ids::QX_CONSTRUCTION_REGION,
    &Ids::QX_OFFICE_REGION,
    &Ids::QX_LIVING_REGION,
    &Ids::QX_OPERATION_REGION,
    &Ids::QX_MATERIAL_STORAGE_PROCESSING_REGION,
    &Ids::QX_FOUNDATION_PIT_REGION,
};

// Compares the identities themselves, not the addresses in the table, so a copy returned by an
// element matches as well.
bool IsRegionCategory(const vela::UniIdentity& category)
{
    return std::any_of(std::begin(regionCategories), std::end(regionCategories),
                       [&](const vela::UniIdentity* region) { return *region == category; });
}

// Goes through all elements once and updates those of the region categories in two stages: first
// the three components on the generic element, then the site area object behind it. A problem with
// one element is warned about and skipped, so the rest are still upgraded.
void updateSiteArea(void* document)
{
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        QX_DEBUG_WARN("updateSiteArea", L"pDoc为空");
        return;
    }
    for (vela::IElement* pElement : pDoc->GetAllElements())
    {
        if (!pElement)
        {
            QX_DEBUG_WARN("updateSiteArea", L"pElement为空");
            continue;
        }
        const vela::IElementBasicInformation* pBasicInfo = pElement->GetBasicInformation();
        if (!pBasicInfo)
        {
            QX_DEBUG_WARN("updateSiteArea", L"pBasicInfo为空");
            continue;
        }
        // Tested before the cast, so that elements of other categories are passed over without a
        // warning.
        if (!IsRegionCategory(pBasicInfo->GetCategoryUid()))
            continue;
        auto* pGenericElement = vela::quick_cast<vela::IGenericElement>(pElement);
        if (!pGenericElement)
        {
            QX_DEBUG_WARN("updateSiteArea", L"pGenericElement为空");
            continue;
        }
        // Each of the three components is built for this element and handed over in an owning
        // pointer, so every element gets its own set.
        pGenericElement->SetElementCopyPasteComponent(
            vela::OwnerPtr<vela::IElementCopyPasteComponent>(new qx::QxSiteAreaCopyPasteBehavior(pElement)));
        pGenericElement->SetElementCopyStrategyComponent(
            vela::OwnerPtr<vela::IElementCopyStrategyComponent>(new qx::QxSiteAreaCopyStrategyComponent(pElement)));
        pGenericElement->SetElementUiManipulatorComponent(
            vela::OwnerPtr<vela::IElementUiManipulatorComponent>(new qx::SiteAreaUiManipulatorComponent(pElement)));
        // The components are already in place here, so an element without a site area object keeps
        // them and misses only the refresh below.
        auto* pSiteArea = vela::quick_cast<qx::QxSiteArea>(pGenericElement->GetExternalObject());
        if (!pSiteArea)
        {
            QX_DEBUG_WARN("updateSiteArea", L"pSiteArea为空");
            continue;
        }
        // Comes first, so that the centre and the area are calculated from the refreshed state.
        pSiteArea->Refresh();
        pSiteArea->SetTextPosition(pSiteArea->CalculateCenter());
        pSiteArea->SetArea(pSiteArea->CalculateArea());
        // Name and area are switched on whatever the element showed before.
        pSiteArea->SetShowName(true);
        pSiteArea->SetShowArea(true);
    }
}

// Takes entry 4 of DocUpgraderRows, as rows are counted from 1.
QX_DOC_UPGRADER(5, updateSiteArea);
} // namespace
