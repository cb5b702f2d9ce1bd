// A generic element's replaceable components: the platform's plain ones at first, replaced, stored by kind.
#include "Support/PlatformTest.h"

#include "QxTopography/QxSiteAreaCopyPasteBehavior.h"
#include "VelaModel/GenericElement.h"

#include <nlohmann/json.hpp>

namespace
{
// Checks the three replaceable components of a generic element: the kinds it starts with, the swap
// of one for another, and their return from storage. The fixture puts one element into the
// document, and `Kinds` lists its components in the order copy-paste, copy strategy, UI
// manipulator. The stored form names each component by its kind, and loading makes the component
// from that name. The second test therefore damages those names to see the load refused.
class GenericElementComponentsTest : public qxtest::ProjectDocumentTest
{
protected:
    // Runs while the fixture is being constructed, before SetUp, so the base class must have made
    // `document` by the end of its constructor.
    vela::GenericElement* element = vela::AddElementTo(document.get(), vela::MakeOwner<vela::GenericElement>());

    std::vector<std::string> Kinds(const vela::IGenericElement& generic)
    {
        return {generic.GetElementCopyPasteComponent()->GetKind(), generic.GetElementCopyStrategyComponent()->GetKind(),
                generic.GetElementUiManipulatorComponent()->GetKind()};
    }
};

TEST_F(GenericElementComponentsTest, PlainComponentsAreReplacedAndStoredByKind)
{
    EXPECT_EQ((std::vector<std::string>{"vela::ElementCopyPasteComponent", "vela::ElementCopyStrategyComponent",
                                        "vela::ElementUiManipulatorComponent"}),
              Kinds(*element));
    EXPECT_EQ(element, element->GetElementCopyPasteComponent()->GetOwnerElement());

    // Null is refused and the present component stays, so the call cannot leave the element
    // without one.
    EXPECT_FALSE(element->SetElementCopyPasteComponent(nullptr));
    EXPECT_EQ("vela::ElementCopyPasteComponent", element->GetElementCopyPasteComponent()->GetKind());
    EXPECT_TRUE(element->SetElementCopyPasteComponent(
        vela::OwnerPtr<vela::IElementCopyPasteComponent>(new qx::QxSiteAreaCopyPasteBehavior(element))));

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(document->ToJson());
    auto* loaded = vela::quick_cast<vela::IGenericElement>(restored.GetElement(element->GetElementId()));
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ((std::vector<std::string>{"qx::QxSiteAreaCopyPasteBehavior", "vela::ElementCopyStrategyComponent",
                                        "vela::ElementUiManipulatorComponent"}),
              Kinds(*loaded));
    // The owner has to be the element in the restored document, not the one for which the
    // component was first made.
    EXPECT_EQ(restored.GetElement(element->GetElementId()), loaded->GetElementCopyPasteComponent()->GetOwnerElement());
}

TEST_F(GenericElementComponentsTest, AComponentOfAnUnknownKindOrAMissingOneIsADamagedFile)
{
    vela::Document restored(vela::DocumentKind::Project);
    nlohmann::json unknown = document->ToJson();
    // Index 0 is the fixture's element, the only one in the document.
    unknown["elements"][0]["fields"]["components"]["copyStrategy"] = "vela::NoSuchComponent";
    EXPECT_THROW(restored.FromJson(unknown), std::exception);
    nlohmann::json missing = document->ToJson();
    missing["elements"][0]["fields"]["components"].erase("uiManipulator");
    // A missing component is not replaced by the plain one on loading; it makes the load fail.
    EXPECT_THROW(restored.FromJson(missing), std::exception);
}
} // namespace
