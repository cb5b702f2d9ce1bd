// Instances' external data, geometry, types and hosts: stored and read back, strict reading, the regenerator.
#include "Support/PlatformTest.h"

#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/Instance.h"
#include "VelaModel/Regenerator.h"
#include "VelaModel/UnknownExternalData.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::ElementId;
using vela::Instance;
using vela::Matrix4d;
using vela::Vector3d;

// Checks how an instance's type, host, external data, regeneration flag and body are stored, read
// back strictly and rebuilt. The fixture's document holds a door type, a wall and a door that
// refers to both by id. For regeneration, a test flags an instance, passes its id to the
// regenerator, then looks at the body and the flag, which is cleared when a body was built. One
// rule for height, profile and transform governs making, saving and loading a body. `Placement`
// moves the door away from the origin, so that a lost transform shows.
const Matrix4d Placement = Matrix4d::Translation(Vector3d(100, 200, 0));

class InstanceComponentsTest : public qxtest::ProjectDocumentTest
{
protected:
    // The base SetUp runs first, and the type and the wall are added before the door, which needs
    // their ids. This order, type, wall, door, is also the one in which the last test expects the
    // category list. The wall gets no type and later serves as an instance that cannot be
    // regenerated.
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        typeId = document->AddElement(
            vela::MakeOwner<vela::ElementType>(V::BICU_NEW_DOOR, L"M0921", Vector3d(900, 200, 2100)));
        wallId = document->AddElement(vela::MakeOwner<Instance>(V::BICU_STRUCTURE_WALL, L"墙"));
        auto owner = vela::MakeOwner<Instance>(V::BICU_NEW_DOOR, L"门");
        // Taken before `owner` is moved into the document; it stays usable as long as the document
        // keeps the door.
        door = owner.get();
        door->GetPositionBehavior()->SetTransformMatrix(Placement);
        door->SetTypeId(typeId);
        door->SetHostElementId(wallId);
        doorId = document->AddElement(std::move(owner));
    }
    vela::IElementRegenerationState* State(Instance* instance)
    {
        return instance->GetGeometryRelationComponent()->GetRegenerationState();
    }
    // Follows the chain without null checks. The shape is there even when nothing has been built;
    // what is null then is its body.
    vela::IGraphicsElementShape* Shape(Instance* instance)
    {
        return instance->GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape();
    }

    ElementId typeId, wallId, doorId;
    Instance* door = nullptr;
};

TEST_F(InstanceComponentsTest, StoredAndReadBackTheSameUnknownKindsIncluded)
{
    auto* data = door->GetExternalDataComponent();
    data->SetExternalData(L"TypeGetAndSwitchExternalDataId", vela::MakeOwner<qx::QxDoorOrWindowTypeListBehavior>());
    // Text outside ASCII and a nested list, to show that fields nobody here understands are kept
    // as they are.
    const nlohmann::json foreignFields{{"level", "二层"}, {"ids", {3, 4}}};
    // Holds a kind name and its raw fields without knowing the kind, so that saving the document
    // again loses nothing of such data.
    data->SetExternalData(L"别的数据", vela::MakeOwner<vela::UnknownExternalData>("x::Later", foreignFields));
    Shape(door)->SetBody(vela::OwnerPtr<vela::IGraphicsBRepBody>(
        new vela::GraphicsBRepBody({Vector3d(0, 0, 0), Vector3d(4, 0, 0), Vector3d(0, 3, 0)}, 2.5, Placement)));
    State(door)->SetNeedsRegeneration(true);

    const nlohmann::json stored = document->ToJson();
    vela::Document copy(vela::DocumentKind::Project);
    copy.FromJson(stored);
    // Covers every stored value at once. The checks below add what equal JSON cannot show: the
    // classes of the loaded objects and their owner pointers.
    EXPECT_EQ(stored, copy.ToJson());

    auto* loaded = dynamic_cast<Instance*>(copy.GetElement(doorId));
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(typeId, loaded->GetTypeId());
    EXPECT_EQ(wallId, loaded->GetHostElementId());
    EXPECT_TRUE(State(loaded)->GetNeedsRegeneration());
    ASSERT_NE(nullptr, Shape(loaded)->GetBody());
    EXPECT_EQ(3u, Shape(loaded)->GetBody()->GetProfile().size());
    EXPECT_EQ(Placement, Shape(loaded)->GetBody()->GetTransform());
    const auto* behavior = dynamic_cast<const qx::QxDoorOrWindowTypeListBehavior*>(
        loaded->GetExternalDataComponent()->GetExternalData(L"TypeGetAndSwitchExternalDataId"));
    ASSERT_NE(nullptr, behavior);
    // The owner is not the original door but the instance loaded into `copy`. The cast brings both
    // sides to the same pointer type.
    EXPECT_EQ(static_cast<vela::IElement*>(loaded), behavior->GetOwnerElement());
    const auto* foreign = dynamic_cast<const vela::UnknownExternalData*>(
        loaded->GetExternalDataComponent()->GetExternalData(L"别的数据"));
    ASSERT_NE(nullptr, foreign);
    EXPECT_EQ("x::Later", foreign->GetSchematicKind());
    EXPECT_EQ(loaded, foreign->GetOwnerElement());
}

TEST_F(InstanceComponentsTest, DamagedStoredFieldsAreRefused)
{
    door->GetExternalDataComponent()->SetExternalData(L"k", vela::MakeOwner<qx::QxDoorOrWindowTypeListBehavior>());
    Shape(door)->SetBody(vela::GraphicsBRepBody::Box(Vector3d(1, 1, 1), Matrix4d()));
    const nlohmann::json stored = document->ToJson();
    // An element's place in the stored list is not its id, so the door has to be searched for.
    // `at` throws past the end, so the loop stops even if the door is missing.
    std::size_t doorAt = 0;
    while (stored.at("elements").at(doorAt).at("id") != doorId.AsInt64())
        ++doorAt;
    const nlohmann::json::json_pointer fields("/elements/" + std::to_string(doorAt) + "/fields");
    // The undamaged state has to load first; otherwise the throws below could come from something
    // other than the damage.
    vela::Document undamaged(vela::DocumentKind::Project);
    ASSERT_NO_THROW(undamaged.FromJson(stored));
    const struct
    {
        const char* name;
        // A path relative to the door's stored fields, joined to `fields` in the loop.
        std::string at;
        nlohmann::json value;
    } cases[] = {
        {"type not an id", "/type", "3"},
        {"host a fraction", "/host", 2.5},
        {"flag not a boolean", "/geometry/needsRegeneration", 1},
        {"height not positive", "/geometry/body/height", 0},
        {"height not a number", "/geometry/body/height", "2"},
        {"profile of two points", "/geometry/body/profile", {{0, 0, 0}, {1, 0, 0}}},
        {"profile point of two numbers", "/geometry/body/profile/0", {0, 0}},
        {"external data not a list", "/externalData", nlohmann::json::object()},
        {"same key twice", "/externalData/1", stored[fields].at("externalData").at(0)},
        {"behaviour with fields", "/externalData/0/fields", {{"a", 1}}},
        {"kind no text", "/externalData/0/kind", 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        nlohmann::json damaged = stored;
        // Writing through a JSON pointer replaces a value that exists and creates one that does
        // not. In "same key twice" the list holds one item, so writing to index 1 appends a second
        // item with the first one's key.
        damaged[fields / nlohmann::json::json_pointer(c.at)] = c.value;
        // A new document for each case, so that nothing left by a failed load can affect the next.
        vela::Document copy(vela::DocumentKind::Project);
        EXPECT_ANY_THROW(copy.FromJson(damaged));
    }
    // None of these fields has a default on loading: leaving one out is refused like a wrong
    // value.
    for (const char* missing : {"type", "host", "externalData", "geometry"})
    {
        SCOPED_TRACE(missing);
        nlohmann::json damaged = stored;
        damaged[fields].erase(missing);
        vela::Document copy(vela::DocumentKind::Project);
        EXPECT_ANY_THROW(copy.FromJson(damaged));
    }
}

TEST_F(InstanceComponentsTest, RegeneratorBuildsTheTypesBoxAtThePlacementInPlace)
{
    Instance* untyped = dynamic_cast<Instance*>(document->GetElement(wallId));
    State(door)->SetNeedsRegeneration(true);
    State(untyped)->SetNeedsRegeneration(true);
    const vela::IGraphicsElementShape* doorShape = Shape(door);

    auto* regenerator = document->GetRegenerator();
    // Besides the door, the list names an instance without a type, an element that is a type
    // itself, and an id nobody has. The regenerator has to pass over these without failing, and
    // its record still keeps the full list.
    regenerator->RegenerateElements({doorId, wallId, typeId, ElementId(999)});
    regenerator->RegenerateElements({doorId});

    EXPECT_EQ(doorShape, Shape(door)) << "changed in place";
    const vela::IGraphicsBRepBody* body = Shape(door)->GetBody();
    ASSERT_NE(nullptr, body);
    // The type's size 900, 200, 2100 becomes a rectangle of 900 by 200 in the plane z = 0, with a
    // height of 2100. The profile stays in local coordinates and starts at the origin; the shift
    // by 100, 200 is held in the transform alone.
    EXPECT_EQ(2100, body->GetHeight());
    EXPECT_EQ(
        (std::vector<Vector3d>{Vector3d(0, 0, 0), Vector3d(900, 0, 0), Vector3d(900, 200, 0), Vector3d(0, 200, 0)}),
        body->GetProfile());
    EXPECT_EQ(Placement, body->GetTransform());
    EXPECT_FALSE(State(door)->GetNeedsRegeneration());
    EXPECT_TRUE(State(untyped)->GetNeedsRegeneration()) << "no type to build from";
    EXPECT_EQ(nullptr, Shape(untyped)->GetBody());
    EXPECT_EQ((std::vector<std::vector<ElementId>>{{doorId, wallId, typeId, ElementId(999)}, {doorId}}),
              document->FindPart<vela::Regenerator>()->GetCalls());
}

TEST_F(InstanceComponentsTest, NoBoxOfANonPositiveSizeIsMadeAndItsInstanceStaysFlagged)
{
    const double infinite = std::numeric_limits<double>::infinity();
    // Negative zero compares equal to zero, so it is not positive either. NaN is false in every
    // ordering comparison, so a test for "zero or less" would let it through. Infinity is greater
    // than zero and has to be caught by a check of its own.
    const Vector3d sizes[] = {Vector3d(900, 200, 0),        Vector3d(900, 200, -2100), Vector3d(0, 200, 2100),
                              Vector3d(900, -200, 2100),    Vector3d(-0.0, 200, 2100), Vector3d(900, 200, std::nan("")),
                              Vector3d(infinite, 200, 2100)};
    auto* type = dynamic_cast<vela::ElementType*>(document->GetElement(typeId));
    for (const Vector3d& size : sizes)
    {
        SCOPED_TRACE(testing::Message() << size.X() << ", " << size.Y() << ", " << size.Z());
        EXPECT_EQ(nullptr, vela::GraphicsBRepBody::Box(size, Placement));
        type->SetSize(size);
        // The type does not take on such a size, so regenerating would test some other one. For
        // these sizes the refusal by Box above is what counts.
        if (!size.IsFinite())
        {
            EXPECT_NE(size, type->GetSize()) << "a type cannot hold it";
            continue;
        }
        State(door)->SetNeedsRegeneration(true);
        document->GetRegenerator()->RegenerateElements({doorId});
        EXPECT_EQ(nullptr, Shape(door)->GetBody());
        // The flag stays on when no body could be made, so the instance is still due once its type
        // gets a usable size.
        EXPECT_TRUE(State(door)->GetNeedsRegeneration());
    }
    // The constructor throws for a size that is not finite, whereas the SetSize calls in the loop
    // return normally and keep the value out.
    EXPECT_THROW(vela::ElementType(V::BICU_NEW_DOOR, L"M0921", Vector3d(900, 200, infinite)), std::invalid_argument);
    type->SetSize(Vector3d(900, 200, 2100));
    // The flag is still set from the last finite size in the loop, so the door needs no new
    // flagging before this run succeeds.
    document->GetRegenerator()->RegenerateElements({doorId});
    EXPECT_NE(nullptr, Shape(door)->GetBody());
    EXPECT_FALSE(State(door)->GetNeedsRegeneration());
}

/// A body of another implementation, which the platform's rule does not hold when it is made.
class UncheckedBody : public vela::IGraphicsBRepBody
{
public:
    // Accepts any values, which lets the test hand Save a body that GraphicsBRepBody would refuse
    // to construct. In the initialiser list the name in brackets is the parameter, so the move
    // empties the argument and not the member.
    UncheckedBody(std::vector<Vector3d> profile, double height, const Matrix4d& transform)
        : profile(std::move(profile)), height(height), transform(transform)
    {
    }
    // Refers to the member itself, so the result is valid only while this body lives.
    const std::vector<Vector3d>& GetProfile() const override { return profile; }
    double GetHeight() const override { return height; }
    const Matrix4d& GetTransform() const override { return transform; }
    // Goes through the same constructor, so a clone of an unreadable body is made unchecked as
    // well.
    vela::OwnerPtr<vela::IGraphicsBRepBody> Clone() const override
    {
        return vela::MakeOwner<UncheckedBody>(profile, height, transform);
    }

private:
    std::vector<Vector3d> profile;
    double height;
    Matrix4d transform;
};

TEST_F(InstanceComponentsTest, ABodyThatCannotBeReadIsNeitherMadeNorSaved)
{
    // The smallest profile allowed. Cases that use it fail because of their height or transform
    // and not because of the profile.
    const std::vector<Vector3d> triangle{Vector3d(0, 0, 0), Vector3d(4, 0, 0), Vector3d(0, 3, 0)};
    const double infinite = std::numeric_limits<double>::infinity();
    const struct
    {
        // The exact text expected from `Fault` and from both exceptions, so a change of wording in
        // the rule has to be made here too.
        const char* cause;
        std::vector<Vector3d> profile;
        double height;
        Matrix4d transform;
    } cases[] = {
        {"a body's height is not a positive number", triangle, 0.0, Placement},
        {"a body's height is not a positive number", triangle, -2.5, Placement},
        {"a body's height is not a positive number", triangle, std::nan(""), Placement},
        {"a body's profile has fewer than three points", {Vector3d(0, 0, 0), Vector3d(4, 0, 0)}, 2.5, Placement},
        {"a body's profile point is not finite",
         {Vector3d(0, 0, 0), Vector3d(infinite, 0, 0), Vector3d(0, 3, 0)},
         2.5,
         Placement},
        {"a body's transform is not finite", triangle, 2.5, Matrix4d::Translation(Vector3d(infinite, 0, 0))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cause);
        EXPECT_EQ(c.cause, vela::GraphicsBRepBody::Fault(c.profile, c.height, c.transform));
        try
        {
            const vela::GraphicsBRepBody made(c.profile, c.height, c.transform);
            // Reached only when the constructor did not throw. It records a failure but does not
            // end the test, so the saving check still runs.
            ADD_FAILURE() << "made, of height " << made.GetHeight();
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(c.cause, std::string(error.what()));
        }
        const UncheckedBody body(c.profile, c.height, c.transform);
        try
        {
            // Saving reports the fault as a runtime_error and construction as an invalid_argument.
            // Neither type derives from the other, so each handler accepts only its own, and a
            // wrong type would escape and fail the test.
            vela::GraphicsBRepBody::Save(body);
            ADD_FAILURE() << "saved";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(c.cause, std::string(error.what()));
        }
    }
    // What the loader refuses of a stored body is the same rule, with the same cause.
    nlohmann::json stored = vela::GraphicsBRepBody::Save(vela::GraphicsBRepBody(triangle, 2.5, Placement));
    // The body was valid when saved; changing this one value makes the height the sole reason for
    // the refusal.
    stored["height"] = 0;
    try
    {
        vela::GraphicsBRepBody::Load(stored);
        ADD_FAILURE() << "read";
    }
    catch (const std::runtime_error& error)
    {
        // The loader puts its own words in front of the cause that `Fault` gives for the same
        // height.
        EXPECT_EQ(std::string("damaged stored value: a body's height is not a positive number"), error.what());
    }
}

TEST_F(InstanceComponentsTest, CategoryListsHoldEmptySlotsAndElementsWithoutBasicInformation)
{
    const ElementId slot = document->AddEmptyElementSlot(V::BICU_NEW_DOOR);
    // The door must stay in its category's list even with its basic information gone, so the list
    // cannot depend on reading the category from there.
    door->DropBasicInformation();
    const std::vector<vela::IElement*> doors = document->GetElementsByCategoryUid(V::BICU_NEW_DOOR);
    // The entries come in the order they were added: the type, which shares the category, the
    // door, and the slot as null. The wall has another category and is left out. Callers have to
    // expect null entries here.
    EXPECT_EQ((std::vector<vela::IElement*>{document->GetElement(typeId), door, nullptr}), doors);
    EXPECT_EQ(nullptr, document->GetElement(slot));
    EXPECT_TRUE(document->GetElementsByCategoryUid(V::BICU_NEW_WINDOW).empty());
}
} // namespace
