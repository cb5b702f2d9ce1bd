// Setting the category uid again on elements that hold the implementation uid of a viewport title or a level.
#include "Support/PlatformTest.h"
#include "Support/RunUpgrader.h"

#include "QxDraft/ViewportTitle.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModel/ElementWith.h"

namespace
{
void RunInteractionUpgrade(vela::IDocument* document)
{
    qxtest::RunUpgrader(L"interactionComponentsUpgrader20210203", document);
}

// The uid passed in becomes the element's category uid. Passing an implementation uid here gives
// the state that the upgrader looks for.
vela::Element* Add(vela::Document& document, const vela::UniIdentity& category)
{
    return vela::AddElementTo(&document, vela::MakeOwner<vela::Element>(category, L""));
}

// The counter is read through the concrete class, to which the basic information is cast without a
// check. An element whose basic information was dropped must not be passed in.
int SetCategoryUidCalls(const vela::Element* element)
{
    return static_cast<const vela::ElementBasicInformation*>(element->GetBasicInformation())
        ->GetSetCategoryUidCallCount();
}

class InteractionComponentsUpgraderTest : public qxtest::ProjectDocumentTest
{
};

// The upgrader finds its elements by these two uids. A changed value would leave elements that
// already hold the old uid unrecognised, so the strings are written out here.
TEST_F(InteractionComponentsUpgraderTest, ImplementationUidsAreFixedAndDistinct)
{
    EXPECT_EQ(L"{6E7501C5-FD55-56E2-879C-76F7132B58AD}", qx::ViewportTitle::GetImplementationUid().GetGuidString());
    EXPECT_EQ(L"{A3FF065D-D39E-55F4-BD9E-7817B290ED1D}", qx::ILevel::GetImplementationUid().GetGuidString());
}

// The uid is the same before and after the upgrade, so its value alone cannot show that the
// routine acted. The number of setter calls shows it.
TEST_F(InteractionComponentsUpgraderTest, OnlyElementsOfTheTwoImplementationUidsGetTheirUidAgain)
{
    vela::Element* title = Add(*document, qx::ViewportTitle::GetImplementationUid());
    // The empty slot and the element without basic information stand before `level`, so the call
    // counted on `level` proves that the loop warns and carries on.
    document->AddEmptyElementSlot();
    vela::Element* bare = Add(*document, qx::ILevel::GetImplementationUid());
    bare->DropBasicInformation();
    vela::Element* level = Add(*document, qx::ILevel::GetImplementationUid());
    // This element has the viewport title's own category and not the implementation uid, so it
    // must not be touched.
    vela::Element* other = Add(*document, qx::QuarrixCategoryUniIdentities::BICU_VIEWPORT_TITLE);

    RunInteractionUpgrade(document.get());
    EXPECT_EQ(1, SetCategoryUidCalls(title));
    EXPECT_EQ(1, SetCategoryUidCalls(level));
    EXPECT_EQ(0, SetCategoryUidCalls(other));
    EXPECT_EQ(qx::ViewportTitle::GetImplementationUid(), title->GetBasicInformation()->GetCategoryUid());
    EXPECT_EQ(qx::ILevel::GetImplementationUid(), level->GetBasicInformation()->GetCategoryUid());
    EXPECT_EQ((std::vector<std::string>{"InteractionComponentsUpgradeRoutine: pElement为空",
                                        "InteractionComponentsUpgradeRoutine: pBasicInfo为空"}),
              qxtest::WarningLines());
}

// The family holds a matching element and an empty slot. No setter call and no warning together
// show that the routine stops before it walks the elements, since the slot would have caused a
// warning.
TEST_F(InteractionComponentsUpgraderTest, AFamilyDocumentIsLeftAloneAndNoDocumentWarns)
{
    auto family = vela::Document::CreateFamily();
    vela::Element* title = Add(*family, qx::ViewportTitle::GetImplementationUid());
    family->AddEmptyElementSlot();
    RunInteractionUpgrade(family.get());
    EXPECT_EQ(0, SetCategoryUidCalls(title));
    EXPECT_TRUE(qxtest::WarningLines().empty());
    RunInteractionUpgrade(nullptr);
    EXPECT_EQ(std::vector<std::string>{"InteractionComponentsUpgradeRoutine: pDoc为空"}, qxtest::WarningLines());
}
} // namespace
