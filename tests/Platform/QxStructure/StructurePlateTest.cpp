// Floors and raft foundations: found behind instances, rebuilt by their edits, stored and read back strictly.
#include "Support/PlatformTest.h"

#include "QxStructure/StructureFloor.h"
#include "QxStructure/StructureRaftFoundation.h"
#include "QxStructure/StructureSlopeLine.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/ModelLine.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::ElementId;
using vela::Vector3d;
using Input = qx::StructureProfileInstanceEditElementInput;

// Each test starts with a floor, a raft foundation and an ordinary instance. The curves of an edit
// belong to the fixture and not to the document, so an input may point at them for as long as the
// test runs. Edit finds its plate by the id in the input, which is why one helper serves both
// kinds.
class StructurePlateTest : public qxtest::ProjectDocumentTest
{
protected:
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        auto placed = vela::MakeOwner<qx::StructureFloor>(L"板");
        // Moved 5 along x, so that the edit test can see whether Edit resets the placement.
        placed->GetPositionBehavior()->SetTransformMatrix(vela::Matrix4d::Translation(Vector3d(5, 0, 0)));
        placed->SetProfile({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        // Kept before the move, after which the document owns the floor.
        floor = placed.get();
        document->AddElement(std::move(placed));
        raft = Add(vela::MakeOwner<qx::StructureRaftFoundation>(L"筏板"));
        // Has the floor category without being a plate, so a search that went by category alone
        // would wrongly accept it.
        plain = Add(vela::MakeOwner<vela::Instance>(V::BICU_STRUCTURE_FLOOR));
    }
    template <class T> T* Add(vela::OwnerPtr<T> element)
    {
        T* added = element.get();
        document->AddElement(std::move(element));
        return added;
    }
    Input InputFor(const vela::IElement* plate)
    {
        Input input;
        input.document = document.get();
        input.modelLines = {&lines[0], &lines[1], &lines[2]};
        input.slopeLine = &slope;
        input.elementId = plate->GetElementId();
        return input;
    }

    qx::StructureFloor* floor = nullptr;
    qx::StructureRaftFoundation* raft = nullptr;
    vela::Instance* plain = nullptr;
    // A closed triangle: each line starts where the one before it ends, and the last returns to
    // (10, 0, 0).
    vela::ModelLine lines[3] = {{{10, 0, 0}, {12, 0, 0}}, {{12, 0, 0}, {12, 3, 0}}, {{12, 3, 0}, {10, 0, 0}}};
    qx::StructureSlopeLine slope{{10, 1, 0}, {12, 1, 0}};
};

TEST_F(StructurePlateTest, GetFindsOnlyPlatesOfItsKind)
{
    EXPECT_EQ(floor, qx::IStructureFloor::Get(floor));
    EXPECT_EQ(raft, qx::IStructureRaftFoundation::Get(raft));
    for (vela::IInstance* other : std::vector<vela::IInstance*>{raft, plain, nullptr})
        EXPECT_EQ(nullptr, qx::IStructureFloor::Get(other));
    for (vela::IInstance* other : std::vector<vela::IInstance*>{floor, plain, nullptr})
        EXPECT_EQ(nullptr, qx::IStructureRaftFoundation::Get(other));
}

TEST_F(StructurePlateTest, EditRebuildsThePlateInPlaceFromTheInput)
{
    const Input input = InputFor(floor);
    EXPECT_EQ(floor, qx::IStructureFloor::Edit(&input));
    // The start point of each line in turn. The end of the last line repeats the first corner and
    // is not added again.
    const std::vector<Vector3d> corners = {{10, 0, 0}, {12, 0, 0}, {12, 3, 0}};
    EXPECT_EQ(corners, floor->GetProfile());
    EXPECT_EQ(corners, floor->GetWorldOutline());
    // The corners are taken as world coordinates, so the transform must become the identity. Had
    // the old shift of 5 stayed, the outline would begin at x = 15.
    EXPECT_EQ(vela::Matrix4d::Identity(), floor->GetPositionBehavior()->GetTransformMatrix());
    // The body is the outline swept straight down by the floor's own thickness, so the corners lie
    // on its upper face.
    EXPECT_EQ((qx::StructurePlateBody{corners, Vector3d(0, 0, -floor->GetThickness())}), floor->GetBody());
    ASSERT_TRUE(floor->GetSlope().has_value());
    EXPECT_EQ(Vector3d(10, 1, 0), floor->GetSlope()->start);
    EXPECT_EQ(Vector3d(12, 1, 0), floor->GetSlope()->end);

    Input flat = InputFor(floor);
    // Editing without a slope line removes the slope set by the previous edit instead of keeping
    // it.
    flat.slopeLine = nullptr;
    EXPECT_EQ(floor, qx::IStructureFloor::Edit(&flat));
    EXPECT_FALSE(floor->GetSlope().has_value());
    EXPECT_EQ(2, floor->GetEditCount());

    const Input forRaft = InputFor(raft);
    EXPECT_EQ(raft, qx::IStructureRaftFoundation::Edit(&forRaft));
    EXPECT_EQ(corners, raft->GetProfile());
    // Each successful edit leaves one entry with the plate's id, in order of the calls, and the
    // ending about the slope line appears only when one was given.
    const std::wstring floorEdit = L"qx::IStructureFloor::Edit " + std::to_wstring(floor->GetElementId().AsInt64());
    EXPECT_EQ((std::vector<std::wstring>{floorEdit + L" with a slope line", floorEdit,
                                         L"qx::IStructureRaftFoundation::Edit " +
                                             std::to_wstring(raft->GetElementId().AsInt64()) + L" with a slope line"}),
              document->GetCallRecord());
}

TEST_F(StructurePlateTest, EditOfWhatIsNoPlateOfThatKindAnswersNullAndChangesNothing)
{
    struct Case
    {
        const char* name;
        // Spoils one thing in an otherwise valid input, so each refusal has a single cause. The
        // same row is applied to a floor input and a raft input.
        std::function<void(Input&)> spoil;
    };
    const Case cases[] = {
        {"no plate of that id", [](Input& input) { input.elementId = ElementId(999); }},
        {"an instance that is no plate", [this](Input& input) { input.elementId = plain->GetElementId(); }},
        {"a plate of the other kind",
         [this](Input& input) {
             // Swaps to the other plate whichever one the input names, so the row works for both
             // kinds.
             input.elementId = input.elementId == floor->GetElementId() ? raft->GetElementId() : floor->GetElementId();
         }},
        {"no document", [](Input& input) { input.document = nullptr; }},
        {"no model lines", [](Input& input) { input.modelLines.clear(); }},
        {"a null model line", [](Input& input) { input.modelLines.push_back(nullptr); }},
    };
    // The stored form includes the edit count, so comparing it at the end also shows that no
    // refused edit was counted.
    const nlohmann::json before = document->ToJson();
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Input forFloor = InputFor(floor);
        row.spoil(forFloor);
        EXPECT_EQ(nullptr, qx::IStructureFloor::Edit(&forFloor));
        Input forRaft = InputFor(raft);
        row.spoil(forRaft);
        EXPECT_EQ(nullptr, qx::IStructureRaftFoundation::Edit(&forRaft));
    }
    EXPECT_EQ(nullptr, qx::IStructureFloor::Edit(nullptr));
    EXPECT_EQ(nullptr, qx::IStructureRaftFoundation::Edit(nullptr));
    // The default input has neither document nor lines and must be refused like the spoiled ones.
    const Input fresh;
    EXPECT_EQ(nullptr, fresh.document);
    EXPECT_TRUE(fresh.modelLines.empty());
    EXPECT_EQ(nullptr, fresh.slopeLine);
    EXPECT_EQ(ElementId::InvalidID, fresh.elementId);
    EXPECT_EQ(nullptr, qx::IStructureFloor::Edit(&fresh));
    EXPECT_EQ(before, document->ToJson());
    // Refused edits are not recorded either.
    EXPECT_TRUE(document->GetCallRecord().empty());
}

TEST_F(StructurePlateTest, PlatesAndTheirCurvesAreStoredAndReadBack)
{
    // The curves are stored inside generic elements, each holding a copy of the fixture's line as
    // its external object.
    const ElementId line = Add(vela::MakeOwner<vela::GenericElement>(V::BICU_MODEL_LINE, L"线",
                                                                     vela::MakeOwner<vela::ModelLine>(lines[0])))
                               ->GetElementId();
    const ElementId slopeLine =
        Add(vela::MakeOwner<vela::GenericElement>(V::BICU_STRUCTURE_SLOPELINE, L"坡度线",
                                                  vela::MakeOwner<qx::StructureSlopeLine>(slope)))
            ->GetElementId();
    // The second id is negative, and it must come back unchanged along with the real one.
    floor->SetProfileCurveIds({line, ElementId(-3)});
    floor->SetSlopeLineId(slopeLine);
    // Set before the edit, because the body takes its depth from the thickness, here 250
    // downwards.
    floor->SetThickness(250);
    const Input input = InputFor(floor);
    qx::IStructureFloor::Edit(&input);

    const nlohmann::json stored = document->ToJson();
    vela::Document copy(vela::DocumentKind::Project);
    copy.FromJson(stored);
    EXPECT_EQ(stored, copy.ToJson());
    auto* readFloor = dynamic_cast<qx::StructureFloor*>(copy.GetElement(floor->GetElementId()));
    ASSERT_NE(nullptr, readFloor);
    EXPECT_EQ(floor->GetProfileCurveIds(), readFloor->GetProfileCurveIds());
    EXPECT_EQ(slopeLine, readFloor->GetSlopeLineId());
    EXPECT_EQ(floor->GetBody(), readFloor->GetBody());
    // Loading restores the count of the one edit and does not count as an edit itself.
    EXPECT_EQ(1, readFloor->GetEditCount());
    EXPECT_NE(nullptr, dynamic_cast<qx::StructureRaftFoundation*>(copy.GetElement(raft->GetElementId())));
    // Two casts are needed: from the element to its generic form, then from the external object to
    // the model line.
    auto* readLine = vela::quick_cast<vela::IModelLine>(
        vela::quick_cast<vela::IGenericElement>(copy.GetElement(line))->GetExternalObject());
    ASSERT_NE(nullptr, readLine);
    EXPECT_EQ(lines[0].GetEndPoint(), readLine->GetEndPoint());
    EXPECT_NE(nullptr, vela::quick_cast<qx::IStructureSlopeLine>(
                           vela::quick_cast<vela::IGenericElement>(copy.GetElement(slopeLine))->GetExternalObject()));
}

TEST_F(StructurePlateTest, DamagedPlateFieldsAreRefused)
{
    const nlohmann::json stored = document->ToJson();
    std::size_t at = 0;
    // The loop has no end check and relies on the floor having been stored.
    while (stored["elements"][at]["id"] != floor->GetElementId().AsInt64())
        ++at;
    // A JSON pointer prefix such as /elements/0/fields/, to which the field name is added.
    const std::string fields = "/elements/" + std::to_string(at) + "/fields/";
    // Wrong signs, wrong types and incomplete values, such as a slope that has only its start.
    const std::pair<const char*, nlohmann::json> damages[] = {
        {"thickness", -1},          {"thickness", "120"},
        {"profileCurveIds", {1.5}}, {"profileCurveIds", 4},
        {"slopeLineId", "3"},       {"edits", -1},
        {"profile", {{1, 2}}},      {"slope", {{"start", {0, 0, 0}}}},
        {"body", {{"base", {}}}},   {"transform", {1, 2, 3}},
    };
    for (const auto& [field, value] : damages)
    {
        SCOPED_TRACE(std::string(field) + " = " + value.dump());
        nlohmann::json damaged = stored;
        // Just one field is replaced, so the load can fail only because of that field.
        damaged[nlohmann::json::json_pointer(fields + field)] = value;
        vela::Document copy(vela::DocumentKind::Project);
        EXPECT_ANY_THROW(copy.FromJson(damaged));
        nlohmann::json missing = stored;
        // Without its final slash the path names the fields object itself. This floor has no
        // slope, yet erasing that key must also fail the load, so the field is required even when
        // there is nothing to store.
        missing[nlohmann::json::json_pointer(fields.substr(0, fields.size() - 1))].erase(field);
        EXPECT_ANY_THROW(copy.FromJson(missing));
    }
}
} // namespace
