// New components and refreshed text position, area and display for the site areas of the region categories.
#include "Support/PlatformTest.h"
#include "Support/RunUpgrader.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxTopography/QxSiteArea.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/PlacedExternalObject.h"

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;
using P = vela::Vector3d;

void RunSiteAreaUpgrade(vela::IDocument* document)
{
    qxtest::RunUpgrader(L"updateSiteArea20201110", document);
}

// The order is copy and paste, copy strategy, UI manipulator. The two lists below use the same
// order, because the vectors are compared entry by entry.
std::vector<std::string> ComponentKinds(const vela::IGenericElement& element)
{
    return {element.GetElementCopyPasteComponent()->GetKind(), element.GetElementCopyStrategyComponent()->GetKind(),
            element.GetElementUiManipulatorComponent()->GetKind()};
}

// These are the kinds an element has before the upgrade, and the kinds it must keep if its
// category is not covered.
const std::vector<std::string> plainKinds{"vela::ElementCopyPasteComponent", "vela::ElementCopyStrategyComponent",
                                          "vela::ElementUiManipulatorComponent"};
const std::vector<std::string> siteAreaKinds{"qx::QxSiteAreaCopyPasteBehavior", "qx::QxSiteAreaCopyStrategyComponent",
                                             "qx::SiteAreaUiManipulatorComponent"};

// The helpers build a site area whose stored values disagree with its outline, so a refresh can be
// told from values left alone.
class SiteAreaUpgraderTest : public qxtest::ProjectDocumentTest
{
protected:
    /// A 20 by 10 site area with a stale area and text position, name and area hidden.
    static vela::GenericElement* AddSiteArea(vela::Document& document, const vela::UniIdentity& category)
    {
        // The outline is 20 by 10, so its true area is 200 and its centre is (10, 5), against the
        // stored 150 and (1, 1). The raw pointer is handed to an `OwnerPtr` in the return
        // statement, and from there the element owns it.
        auto* siteArea = new qx::QxSiteArea({P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(0, 10, 0)});
        siteArea->SetArea(150.0);
        siteArea->SetTextPosition(P(1, 1, 0));
        return vela::AddElementTo(&document, vela::MakeOwner<vela::GenericElement>(
                                                 category, L"区域", vela::OwnerPtr<vela::ExternalObject>(siteArea)));
    }
    static qx::QxSiteArea* SiteAreaOf(vela::GenericElement* element)
    {
        return vela::quick_cast<qx::QxSiteArea>(element->GetExternalObject());
    }
};

// Six categories are covered. The last two rows look similar but must keep their components and
// stale values. Both document kinds are run, so unlike some other upgraders this one also works on
// families.
TEST_F(SiteAreaUpgraderTest, SixRegionCategoriesAreRepairedAndTheOthersUntouched)
{
    const struct
    {
        const char* name;
        const vela::UniIdentity& category;
        bool repaired;
    } cases[] = {
        {"QX_CONSTRUCTION_REGION", Q::QX_CONSTRUCTION_REGION, true},
        {"QX_OFFICE_REGION", Q::QX_OFFICE_REGION, true},
        {"QX_LIVING_REGION", Q::QX_LIVING_REGION, true},
        {"QX_OPERATION_REGION", Q::QX_OPERATION_REGION, true},
        {"QX_MATERIAL_STORAGE_PROCESSING_REGION", Q::QX_MATERIAL_STORAGE_PROCESSING_REGION, true},
        {"QX_FOUNDATION_PIT_REGION", Q::QX_FOUNDATION_PIT_REGION, true},
        {"QX_SITE_REGION", Q::QX_SITE_REGION, false},
        {"QX_NO_BUILD_ZONE", Q::QX_NO_BUILD_ZONE, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (auto kind : {vela::DocumentKind::Project, vela::DocumentKind::Family})
        {
            vela::Document region(kind);
            vela::GenericElement* element = AddSiteArea(region, c.category);
            RunSiteAreaUpgrade(&region);
            const qx::QxSiteArea* siteArea = SiteAreaOf(element);
            EXPECT_EQ(c.repaired ? siteAreaKinds : plainKinds, ComponentKinds(*element));
            // A replaced component has to point back to the element it was set on, and an
            // untouched one must still do so.
            EXPECT_EQ(element, element->GetElementCopyPasteComponent()->GetOwnerElement());
            // (10, 5) is the centre of the 20 by 10 outline, while (1, 1) is the stale position
            // from the helper.
            EXPECT_EQ(c.repaired ? P(10, 5, 0) : P(1, 1, 0), siteArea->GetTextPosition());
            EXPECT_EQ(c.repaired ? 200.0 : 150.0, siteArea->GetArea());
            EXPECT_EQ(c.repaired, siteArea->GetShowName());
            EXPECT_EQ(c.repaired, siteArea->GetShowArea());
            // The call record is compared in full, so the order counts too: the refresh comes
            // first, then position, area and the two display flags. The record starts with the two
            // calls made by `AddSiteArea`.
            std::vector<std::string> calls{"SetArea", "SetTextPosition"}; // the stale values set up above
            if (c.repaired)
                calls.insert(calls.end(), {"Refresh", "SetTextPosition", "SetArea", "SetShowName", "SetShowArea"});
            EXPECT_EQ(calls, siteArea->GetCallRecord());
        }
    }
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// Five elements that can't be fully repaired stand before a sound one. Each gives one warning in
// document order, and the area of 200 on the last one shows that the loop reached it.
TEST_F(SiteAreaUpgraderTest, ElementsThatCannotBeRepairedAreWarnedAboutAndPassedOver)
{
    document->AddEmptyElementSlot();
    vela::Element* bare = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Element>(Q::QX_OFFICE_REGION));
    bare->DropBasicInformation();
    // The category matches, but this is a plain element and not a generic one, so the cast fails
    // and the element is passed over.
    vela::AddElementTo(document.get(), vela::MakeOwner<vela::Element>(Q::QX_LIVING_REGION, L"不是通用构件"));
    vela::GenericElement* placed = vela::AddElementTo(
        document.get(), vela::MakeOwner<vela::GenericElement>(Q::QX_OPERATION_REGION, L"",
                                                              vela::MakeOwner<vela::PlacedExternalObject>()));
    vela::GenericElement* empty =
        vela::AddElementTo(document.get(), vela::MakeOwner<vela::GenericElement>(Q::QX_CONSTRUCTION_REGION));
    vela::GenericElement* last = AddSiteArea(*document, Q::QX_FOUNDATION_PIT_REGION);

    RunSiteAreaUpgrade(document.get());
    EXPECT_EQ((std::vector<std::string>{"updateSiteArea: pElement为空", "updateSiteArea: pBasicInfo为空",
                                        "updateSiteArea: pGenericElement为空", "updateSiteArea: pSiteArea为空",
                                        "updateSiteArea: pSiteArea为空"}),
              qxtest::WarningLines());
    // These two are generic elements without a site area. They still get the new components, so
    // the components are set before the external object is examined.
    EXPECT_EQ(siteAreaKinds, ComponentKinds(*placed));
    EXPECT_EQ(siteAreaKinds, ComponentKinds(*empty));
    EXPECT_EQ(200.0, SiteAreaOf(last)->GetArea());

    qxtest::ClearWarnings();
    RunSiteAreaUpgrade(nullptr);
    EXPECT_EQ(std::vector<std::string>{"updateSiteArea: pDoc为空"}, qxtest::WarningLines());
}

// Two points enclose no area, so a centroid formula that divides by the area would give 0 / 0. The
// expected position is the midpoint instead: x = (0 + 4) / 2 = 2 and y = (0 + 2) / 2 = 1.
TEST_F(SiteAreaUpgraderTest, ADegenerateOutlineGetsAreaZeroAndANumberPosition)
{
    auto* line = new qx::QxSiteArea({P(0, 0, 0), P(4, 2, 0)});
    vela::GenericElement* element = vela::AddElementTo(
        document.get(),
        vela::MakeOwner<vela::GenericElement>(Q::QX_OFFICE_REGION, L"", vela::OwnerPtr<vela::ExternalObject>(line)));
    RunSiteAreaUpgrade(document.get());
    EXPECT_EQ(0.0, SiteAreaOf(element)->GetArea());
    EXPECT_EQ(P(2, 1, 0), SiteAreaOf(element)->GetTextPosition());
}
} // namespace
