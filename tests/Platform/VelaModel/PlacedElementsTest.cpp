// Instances and generic elements: stored and read back, put back by a rollback, moved, and made to lack a component.
#include "Support/PlatformTest.h"

#include "VelaModel/GenericElement.h"
#include "VelaModel/Instance.h"
#include "VelaModel/ModelLine.h"
#include "VelaModel/PlacedExternalObject.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IUserTransaction.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::Matrix4d;
using vela::Vector3d;

// Builds a project document with one instance and two generic elements, then checks their
// placements when the document is stored, rolled back, moved or given bad data. The fixture adds
// the elements during set-up and keeps their ids, so the same lookup helpers serve the original
// document and a copy read from its JSON. One generic element holds an external object with a
// placement and the other holds none, which gives the edge case for storing and moving. The shared
// placement here turns by 0.5 about Z first and then moves by (1, 2, 3).
const Matrix4d Placement = Matrix4d::Translation(Vector3d(1, 2, 3)) * Matrix4d::Rotation(Vector3d::UnitZ, 0.5);

class PlacedElementsTest : public qxtest::ProjectDocumentTest
{
protected:
    // The order of the three additions matters: MalformedFieldsAreRefused addresses the stored
    // elements as 0, 1 and 2.
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        auto instance = vela::MakeOwner<vela::Instance>(V::BICU_STRUCTURE_FLOOR, L"板");
        // The position is set before the instance is moved into the document, which then owns it;
        // from there on it is reached by id.
        instance->GetPositionBehavior()->SetTransformMatrix(Placement);
        instanceId = document->AddElement(std::move(instance));
        genericId = document->AddElement(vela::MakeOwner<vela::GenericElement>(
            V::BICU_MODEL_LINE, L"线", vela::MakeOwner<vela::PlacedExternalObject>(Placement)));
        emptyGenericId = document->AddElement(vela::MakeOwner<vela::GenericElement>(V::BICU_MODEL_LINE));
    }

    vela::IInstance* InstanceIn(vela::IDocument& in)
    {
        return vela::quick_cast<vela::IInstance>(in.GetElement(instanceId));
    }
    vela::IGenericElement* GenericIn(vela::IDocument& in, vela::ElementId id)
    {
        return vela::quick_cast<vela::IGenericElement>(in.GetElement(id));
    }
    // Needs an element whose external object is a PlacedExternalObject, as the result of the cast
    // is used unchecked.
    static Matrix4d PlacementOf(vela::IGenericElement* element)
    {
        return dynamic_cast<const vela::PlacedExternalObject*>(element->GetExternalObject())->GetPlacement();
    }

    vela::ElementId instanceId, genericId, emptyGenericId;
};

TEST_F(PlacedElementsTest, StoredAndReadBackTheSame)
{
    const nlohmann::json stored = document->ToJson();
    vela::Document copy(vela::DocumentKind::Project);
    copy.FromJson(stored);
    // Comparing the whole JSON covers every stored field at once; the checks after it show that
    // the getters of the copy agree with what was stored.
    EXPECT_EQ(stored, copy.ToJson());
    ASSERT_NE(nullptr, InstanceIn(copy));
    EXPECT_EQ(instanceId, InstanceIn(copy)->GetElementId());
    EXPECT_EQ(Placement, InstanceIn(copy)->GetPositionBehavior()->GetTransformMatrix());
    ASSERT_NE(nullptr, GenericIn(copy, genericId));
    EXPECT_EQ(genericId, GenericIn(copy, genericId)->GetElementId());
    EXPECT_EQ(Placement, PlacementOf(GenericIn(copy, genericId)));
    EXPECT_EQ(nullptr, GenericIn(copy, emptyGenericId)->GetExternalObject());
}

TEST_F(PlacedElementsTest, RollbackPutsPlacementsBack)
{
    {
        // Nothing commits the transaction, so leaving this scope rolls both changes back.
        auto transaction = vela::IUserTransaction::Create(document.get(), L"移动", false);
        InstanceIn(*document)->GetPositionBehavior()->SetTransformMatrix(Matrix4d());
        EXPECT_TRUE(GenericIn(*document, genericId)->GetTransformationComponent()->Transform(Placement));
    }
    EXPECT_EQ(Placement, InstanceIn(*document)->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(Placement, PlacementOf(GenericIn(*document, genericId)));
}

TEST_F(PlacedElementsTest, TransformationMovesTheExternalObject)
{
    const Matrix4d move = Matrix4d::Translation(Vector3d(0, 0, 7));
    EXPECT_TRUE(GenericIn(*document, genericId)->GetTransformationComponent()->Transform(move));
    // The move stands on the left, so it applies after the placement: the object's origin goes
    // from (1, 2, 3) to (1, 2, 10).
    EXPECT_EQ(move * Placement, PlacementOf(GenericIn(*document, genericId)));
    // The component exists even without an external object, but it has nothing to move and reports
    // false.
    EXPECT_FALSE(GenericIn(*document, emptyGenericId)->GetTransformationComponent()->Transform(move));
}

TEST_F(PlacedElementsTest, AMoveThatWouldOverflowIsRefusedAndChangesNothing)
{
    const double huge = 1e308;
    // The numbers run row by row, so x becomes 1e308 * x + 1e308. The end point's 3000 would give
    // about 3e311, beyond the double's limit of about 1.8e308, while the start point stays in
    // range.
    const Matrix4d overflowing({huge, 0, 0, huge, 0, huge, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const Vector3d start(0, 0, 0); // moves to (1e308, 0, 0), within range
    const Vector3d end(3000, 0, 0);
    const vela::ElementId lineId = document->AddElement(vela::MakeOwner<vela::GenericElement>(
        V::BICU_MODEL_LINE, L"边线", vela::MakeOwner<vela::ModelLine>(start, end)));
    // Borrowed from the element and read again after the moves, so the test relies on a move
    // changing this line in place.
    auto* line = vela::quick_cast<vela::IModelLine>(GenericIn(*document, lineId)->GetExternalObject());

    EXPECT_FALSE(GenericIn(*document, lineId)->GetTransformationComponent()->Transform(overflowing));
    EXPECT_EQ(start, line->GetStartPoint()) << "neither point moves when one would overflow";
    EXPECT_EQ(end, line->GetEndPoint());
    // Here the placement's own offset overflows: 1e308 * 1 + 1e308 is 2e308.
    EXPECT_FALSE(GenericIn(*document, genericId)->GetTransformationComponent()->Transform(overflowing));
    EXPECT_EQ(Placement, PlacementOf(GenericIn(*document, genericId)));
    // The setter's result is not looked at; the unchanged matrix on the next line is the sign that
    // the infinite product was ignored.
    InstanceIn(*document)->GetPositionBehavior()->SetTransformMatrix(overflowing * Placement);
    EXPECT_EQ(Placement, InstanceIn(*document)->GetPositionBehavior()->GetTransformMatrix());

    const Matrix4d move = Matrix4d::Translation(Vector3d(0, 0, 7));
    EXPECT_TRUE(GenericIn(*document, lineId)->GetTransformationComponent()->Transform(move));
    EXPECT_EQ(Vector3d(3000, 0, 7), line->GetEndPoint());
}

TEST_F(PlacedElementsTest, EachComponentCanBeMissingForOneElement)
{
    auto* instance = dynamic_cast<vela::Instance*>(document->GetElement(instanceId));
    auto* generic = dynamic_cast<vela::GenericElement*>(document->GetElement(genericId));
    auto* other = dynamic_cast<vela::GenericElement*>(document->GetElement(emptyGenericId));
    instance->failures.noPositionBehavior = true;
    generic->failures.noTransformationComponent = true;
    other->failures.noExternalObject = true;
    // Set while the switch is on: the getter still gives null, but the object is stored, as the
    // copy shows below.
    other->SetExternalObject(vela::MakeOwner<vela::PlacedExternalObject>());
    EXPECT_EQ(nullptr, InstanceIn(*document)->GetPositionBehavior());
    EXPECT_EQ(nullptr, GenericIn(*document, genericId)->GetTransformationComponent());
    EXPECT_NE(nullptr, GenericIn(*document, genericId)->GetExternalObject());
    EXPECT_EQ(nullptr, GenericIn(*document, emptyGenericId)->GetExternalObject());
    EXPECT_NE(nullptr, GenericIn(*document, emptyGenericId)->GetTransformationComponent());
    // The switches hide a component; they do not drop what the element stores.
    vela::Document copy(vela::DocumentKind::Project);
    // The copy is built from JSON, which does not carry the switches, so its components are
    // visible again.
    copy.FromJson(document->ToJson());
    EXPECT_EQ(Placement, InstanceIn(copy)->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_NE(nullptr, GenericIn(copy, emptyGenericId)->GetExternalObject());
}

TEST_F(PlacedElementsTest, MalformedFieldsAreRefused)
{
    const nlohmann::json stored = document->ToJson();
    // The element is an index into the stored array, and a null value means that the field is
    // erased instead of replaced.
    struct Case
    {
        const char* name;
        std::size_t element;
        const char* field;
        nlohmann::json value;
    };
    // The infinite placement can be tried because the JSON value goes straight to the document;
    // JSON text has no way to write it. The last row shows that an element without an external
    // object must still have the field.
    const Case cases[] = {
        {"matrix of 15 numbers", 0, "transform", std::vector<double>(15, 0.0)},
        {"matrix holding a text", 0, "transform",
         nlohmann::json::array({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, "1"})},
        {"matrix holding null", 0, "transform",
         nlohmann::json::array({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, nullptr})},
        {"matrix missing", 0, "transform", nullptr},
        {"external object of no kind",
         1,
         "externalObject",
         {{"kind", "nobody's"}, {"fields", nlohmann::json::object()}}},
        {"external object as a number", 1, "externalObject", 3},
        {"placement not finite",
         1,
         "externalObject",
         {{"kind", "vela::PlacedExternalObject"},
          {"fields",
           {{"placement", std::vector<double>{std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0,
                                              0, 0, 0, 1}}}}}},
        {"external object missing", 2, "externalObject", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case damages a new copy, so one damage cannot hide behind another.
        nlohmann::json damaged = stored;
        nlohmann::json& fields = damaged["elements"][c.element]["fields"];
        if (c.value.is_null())
            fields.erase(c.field);
        else
            fields[c.field] = c.value;
        vela::Document copy(vela::DocumentKind::Project);
        EXPECT_ANY_THROW(copy.FromJson(damaged));
    }
}
} // namespace
