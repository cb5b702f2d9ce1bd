// The type lists of doors, windows and walls: the types of the owner's category, switching, the type in use.
#include "Support/PlatformTest.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "QxStructure/QxStructureWallTypeListBehavior.h"
#include "QxStructure/TarnGraphicsNodeUtils.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/Instance.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;
using vela::ElementId;
using vela::Instance;
using vela::Vector3d;

// Types and instances are put straight into the document, and a behavior then works on the
// instance it is given as owner. The owner's category decides which types are listed and accepted,
// and the owner itself holds the type in use. All types share one name, so the tests tell them
// apart by id.
class QxTypeListBehaviorTest : public qxtest::ProjectDocumentTest
{
protected:
    ElementId AddType(const vela::UniIdentity& category)
    {
        return document->AddElement(vela::MakeOwner<vela::ElementType>(category, L"类型", Vector3d(1, 2, 3)));
    }
    Instance* AddInstance(const vela::UniIdentity& category, ElementId type)
    {
        auto owner = vela::MakeOwner<Instance>(category);
        owner->SetTypeId(type);
        // Taken before the move, which leaves owner empty. From then on the document owns the
        // instance.
        Instance* added = owner.get();
        document->AddElement(std::move(owner));
        return added;
    }
    static bool Flagged(const Instance* instance)
    {
        // Goes through the geometry components unchecked, so the instance must have them.
        return instance->GetGeometryRelationComponent()->GetRegenerationState()->GetNeedsRegeneration();
    }
};

TEST_F(QxTypeListBehaviorTest, ListsAndSwitchesWithinTheOwnersCategory)
{
    const ElementId doorA = AddType(V::BICU_NEW_DOOR);
    // Added between the two door types, so the door list must skip it and still keep the order of
    // adding.
    const ElementId window = AddType(V::BICU_NEW_WINDOW);
    const ElementId doorB = AddType(V::BICU_NEW_DOOR);
    const ElementId wallA = AddType(Q::BICU_SHEAR_WALL);
    const ElementId wallB = AddType(Q::BICU_SHEAR_WALL);
    Instance* door = AddInstance(V::BICU_NEW_DOOR, doorA);
    Instance* wall = AddInstance(Q::BICU_SHEAR_WALL, wallA);
    qx::QxDoorOrWindowTypeListBehavior doorTypes;
    qx::QxStructureWallTypeListBehavior wallTypes;
    EXPECT_TRUE(doorTypes.SetOwnerElement(door));
    EXPECT_TRUE(wallTypes.SetOwnerElement(wall));

    EXPECT_EQ((std::vector<ElementId>{doorA, doorB}), doorTypes.GetAllElementType());
    EXPECT_EQ((std::vector<ElementId>{wallA, wallB}), wallTypes.GetAllElementType());
    EXPECT_EQ(doorA, doorTypes.GetUsedElementType());
    EXPECT_TRUE(doorTypes.IsAllowedChangeAndSwitchTypeOfElement());
    EXPECT_FALSE(doorTypes.IsAllowedGenericTypeCreateType());

    // Four ways to be wrong: a type of the window category, a type of the wall category, the door
    // itself, which has the right category but is no type, and an id without an element.
    for (const ElementId refused : {window, wallB, door->GetElementId(), ElementId(999)})
        EXPECT_FALSE(doorTypes.SwitchTypeOfElement(refused));
    // A refused switch must leave both the type and the regeneration flag as they were.
    EXPECT_EQ(doorA, doorTypes.GetUsedElementType());
    EXPECT_FALSE(Flagged(door));

    EXPECT_TRUE(doorTypes.SwitchTypeOfElement(doorB));
    EXPECT_EQ(doorB, door->GetTypeId());
    // Switching a door marks it for regeneration, while the wall below changes its type without
    // being marked.
    EXPECT_TRUE(Flagged(door)) << "a door switched needs its body rebuilt";
    EXPECT_TRUE(wallTypes.SwitchTypeOfElement(wallB));
    EXPECT_EQ(wallB, wallTypes.GetUsedElementType());
    EXPECT_FALSE(Flagged(wall));
}

TEST_F(QxTypeListBehaviorTest, WithoutOwnerThereIsNothingToListOrSwitch)
{
    // A valid door type, so the refusal below comes from the missing owner alone.
    const ElementId type = AddType(V::BICU_NEW_DOOR);
    qx::QxDoorOrWindowTypeListBehavior behavior;
    EXPECT_FALSE(behavior.SetOwnerElement(nullptr));
    EXPECT_TRUE(behavior.GetAllElementType().empty());
    EXPECT_FALSE(behavior.SwitchTypeOfElement(type));
    EXPECT_FALSE(behavior.IsAllowedChangeAndSwitchTypeOfElement());
    // The answer is the invalid id, so callers must check it before looking up the type.
    EXPECT_EQ(ElementId::InvalidID, behavior.GetUsedElementType());
}

TEST_F(QxTypeListBehaviorTest, GRepBodyIsACopyOfTheShapesBodyOrEmpty)
{
    // The instance has no type, and its shape has no body until one is set below. Both that and a
    // null shape give an empty result.
    Instance* door = AddInstance(V::BICU_NEW_DOOR, ElementId::InvalidID);
    vela::IGraphicsElementShape* shape =
        door->GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape();
    EXPECT_FALSE(qx::TarnGraphicsNodeUtils::GetGRepBody(document.get(), shape));
    EXPECT_FALSE(qx::TarnGraphicsNodeUtils::GetGRepBody(document.get(), nullptr));
    shape->SetBody(vela::GraphicsBRepBody::Box(Vector3d(1, 2, 3), vela::Matrix4d()));
    const auto body = qx::TarnGraphicsNodeUtils::GetGRepBody(document.get(), shape);
    ASSERT_TRUE(body);
    // A different address from the shape's own body, so the result is a separate copy.
    EXPECT_NE(shape->GetBody(), body.get());
    // The box measures 1 by 2 by 3, so a height of 3 is its third measure.
    EXPECT_EQ(3, body->GetHeight());
}
} // namespace
