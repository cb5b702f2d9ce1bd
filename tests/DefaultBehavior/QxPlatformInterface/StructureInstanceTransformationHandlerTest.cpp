// The structural-floor handler: which elements it claims, and that it moves what the base moves.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "Support/PlatformTest.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/Instance.h"
#include "VelaModel/PlacedExternalObject.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::Matrix4d;
using vela::Vector3d;

// The tests use the handler that the library registered with the shared manager rather than one
// they create, so the registration is exercised along with it.
class StructureFloorTransformationHandlerTest : public qxtest::ProjectDocumentTest
{
protected:
    qx::ElementTransformationHandlerManager& Manager()
    {
        return *qx::ElementTransformationHandlerManager::GetInstance();
    }
    // at() throws if nothing is registered, so a missing registration shows up as a failed test
    // rather than as undefined behaviour.
    qx::ElementTransformationHandler& Handler() { return *Manager().GetHandlers().at(0); }

    vela::Instance* AddInstance(const vela::UniIdentity& category)
    {
        return vela::AddElementTo(document.get(), vela::MakeOwner<vela::Instance>(category));
    }
    // The external object is a placed one so that the translation test can read its placement
    // afterwards.
    vela::GenericElement* AddGeneric(const vela::UniIdentity& category)
    {
        return vela::AddElementTo(document.get(), vela::MakeOwner<vela::GenericElement>(
                                                      category, L"", vela::MakeOwner<vela::PlacedExternalObject>()));
    }
};

TEST_F(StructureFloorTransformationHandlerTest, MatchesFloorsOnly)
{
    // Made ahead of the table because its basic information has to be dropped before Match sees
    // it.
    vela::Instance* withoutInformation = AddInstance(V::BICU_STRUCTURE_FLOOR);
    withoutInformation->DropBasicInformation();
    struct Case
    {
        const char* name;
        const vela::IElement* element;
        bool expected;
    };
    // The category decides, not the element's class: an instance and a generic element both match
    // as floors, while an instance of the foundation category does not.
    const Case cases[] = {
        {"floor instance", AddInstance(V::BICU_STRUCTURE_FLOOR), true},
        {"floor generic element", AddGeneric(V::BICU_STRUCTURE_FLOOR), true},
        {"foundation", AddInstance(V::BICU_STRUCTURE_FOUNDATION), false},
        {"no basic information", withoutInformation, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Handler().Match(c.element));
    }
    // Checked before the null call, since warnings accumulate. An element without basic
    // information is refused silently; only null is reported.
    EXPECT_TRUE(qxtest::WarningLines().empty());
    EXPECT_FALSE(Handler().Match(nullptr));
    EXPECT_EQ(std::vector<std::string>{"qx::StructureFloorTransformationHandler::Match: pElement为空"},
              qxtest::WarningLines());
    // Looks for part of the file name only, so the folder and the extension do not matter. The
    // file is named after the instance, not after the floor class.
    EXPECT_NE(std::string::npos, vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().at(0).file.find(
                                     "StructureInstanceTransformationHandler"));
}

// Translate does not repeat the test made by Match: the foundation is moved too. Its result
// depends on whether the element has something that can be moved.
TEST_F(StructureFloorTransformationHandlerTest, TranslatesWhatTheBaseMoves)
{
    const qx::ElementTransformationContext context(Vector3d(100, 0, -5));
    vela::Instance* floor = AddInstance(V::BICU_STRUCTURE_FLOOR);
    vela::Instance* foundation = AddInstance(V::BICU_STRUCTURE_FOUNDATION);
    vela::Instance* unplaced = AddInstance(V::BICU_STRUCTURE_FLOOR);
    // These switches withhold the part through which an element is moved, so that Translate has to
    // return false.
    unplaced->failures.noPositionBehavior = true;
    vela::GenericElement* line = AddGeneric(V::BICU_MODEL_LINE);
    vela::GenericElement* fixed = AddGeneric(V::BICU_MODEL_LINE);
    fixed->failures.noTransformationComponent = true;
    // Has the floor category but is neither an instance nor a generic element, so the category
    // alone is not enough to be moved.
    vela::Element* plain = vela::AddElementTo(document.get(), vela::MakeOwner<vela::Element>(V::BICU_STRUCTURE_FLOOR));
    struct Case
    {
        const char* name;
        vela::IElement* element;
        bool expected;
    };
    const Case cases[] = {
        {"floor", floor, true},
        {"foundation, which Match refuses", foundation, true},
        {"instance without position behaviour", unplaced, false},
        {"generic element", line, true},
        {"generic element without transformation component", fixed, false},
        {"neither instance nor generic element", plain, false},
    };
    // Collects every element in order, including those for which false is expected: the base is
    // called for them as well, exactly once each.
    std::vector<vela::ElementId> expectedBaseCalls;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Handler().Translate(c.element, context));
        expectedBaseCalls.push_back(c.element->GetElementId());
    }
    EXPECT_EQ(expectedBaseCalls, Manager().GetBaseTranslateCalls());
    // Each element is translated once in the loop, so its transform is compared with the context's
    // matrix itself.
    EXPECT_EQ(context.GetMatrix(), floor->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(context.GetMatrix(), foundation->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(context.GetMatrix(),
              dynamic_cast<vela::PlacedExternalObject*>(line->GetExternalObject())->GetPlacement());
    EXPECT_TRUE(qxtest::WarningLines().empty());

    // Null is turned away before the base is reached, so the list of base calls stays as it was.
    EXPECT_FALSE(Handler().Translate(nullptr, context));
    EXPECT_EQ(expectedBaseCalls, Manager().GetBaseTranslateCalls());
    EXPECT_EQ(std::vector<std::string>{"qx::StructureFloorTransformationHandler::Translate: pMoveElement为空"},
              qxtest::WarningLines());
}
} // namespace
