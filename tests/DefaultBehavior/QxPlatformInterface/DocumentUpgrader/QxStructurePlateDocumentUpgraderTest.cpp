// The plate upgrader: each plate's curves moved by its placement and the plate rebuilt, with every way it stops.
#include "Support/PlatformTest.h"

#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "QxStructure/StructureFloor.h"
#include "QxStructure/StructureRaftFoundation.h"
#include "QxStructure/StructureSlopeLine.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/ModelLine.h"
#include "VelaModel/PlacedExternalObject.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::ElementId;
using vela::Matrix4d;
using vela::Vector3d;

// The offset differs on each axis and has a negative part, so swapped axes or a lost sign show up
// in the outlines.
const Matrix4d Moved = Matrix4d::Translation(Vector3d(1000, -500, 3000));
const Matrix4d Turned = Matrix4d::Rotation(Vector3d::UnitZ, 0.6);
// The right-hand matrix acts first: a point is turned about the origin and then moved. The corner
// (0, 0, 0) is unaffected by the turn and lands on (1000, -500, 3000). In the reverse order the
// offset itself would be turned.
const Matrix4d MovedAndTurned = Moved * Turned;

// A rectangle in the plate's own coordinates, and the slope line across it.
const std::vector<Vector3d> Corners = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
// The line runs along y = 1500, halfway up the 3000 side, and spans the full width of the
// rectangle.
const Vector3d SlopeStart(0, 1500, 0);
const Vector3d SlopeEnd(4000, 1500, 0);

// A size mismatch ends this helper before the loop can read past the shorter list, but the calling
// test goes on. The tolerance takes up the rounding that comes with the rotation.
void ExpectNear(const std::vector<Vector3d>& expected, const std::vector<Vector3d>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].X(), actual[i].X(), 1e-6);
        EXPECT_NEAR(expected[i].Y(), actual[i].Y(), 1e-6);
        EXPECT_NEAR(expected[i].Z(), actual[i].Z(), 1e-6);
    }
}

// Works out where the placement puts the given points, in the same order, as the expected result
// for the tests.
std::vector<Vector3d> Placed(const Matrix4d& placement, const std::vector<Vector3d>& points)
{
    std::vector<Vector3d> placed;
    placed.reserve(points.size());
    for (const Vector3d& point : points)
        placed.push_back(placement.TransformPoint(point));
    return placed;
}

// The helpers build plates whose profile and curves are in the plate's own coordinates and whose
// placement carries them into the world. After `Upgrade`, tests compare the curves, profile and
// world outline with `Placed`, and use the edit count and the document's call record to see
// whether and when a plate was rebuilt.
class PlateUpgradeTest : public qxtest::ProjectDocumentTest
{
protected:
    // The upgrader is found by its id among the registered ones, so this also checks the
    // registration. `FAIL` is reached if none matches, and it ends just this helper and not the
    // calling test.
    void Upgrade(void* upgraded)
    {
        // The parsed id is optional, so the loop tests it before using its value.
        const auto guid = vela::GuidUtils::FromString(L"{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6}");
        for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
            if (guid && upgrader->GetId() == *guid)
                return upgrader->Run(upgraded);
        FAIL() << "the plate upgrader is not registered";
    }
    void Upgrade() { Upgrade(document.get()); }

    // The returned pointer is taken before the element is moved into the document, which owns it
    // from then on. It is no longer valid once the document is replaced.
    vela::GenericElement* AddCurve(vela::OwnerPtr<vela::ExternalObject> object, const vela::UniIdentity& category)
    {
        auto element = vela::MakeOwner<vela::GenericElement>(category, L"线", std::move(object));
        vela::GenericElement* added = element.get();
        document->AddElement(std::move(element));
        return added;
    }
    vela::GenericElement* AddLine(const Vector3d& start, const Vector3d& end)
    {
        return AddCurve(vela::MakeOwner<vela::ModelLine>(start, end), V::BICU_MODEL_LINE);
    }
    /// The four edges of the rectangle, in the plate's own coordinates.
    std::vector<ElementId> AddProfileLines()
    {
        std::vector<ElementId> ids;
        // The modulo closes the outline: for i = 3 the end point is corner (3 + 1) % 4 = 0. The
        // ids are in corner order, which the outline checks rely on.
        for (std::size_t i = 0; i < Corners.size(); ++i)
            ids.push_back(AddLine(Corners[i], Corners[(i + 1) % Corners.size()])->GetElementId());
        return ids;
    }
    vela::GenericElement* AddSlopeLine()
    {
        return AddCurve(vela::MakeOwner<qx::StructureSlopeLine>(SlopeStart, SlopeEnd), V::BICU_STRUCTURE_SLOPELINE);
    }

    // The placement goes on the plate alone, while the profile and the curves keep their local
    // coordinates. This is the state the upgrade has to turn into world coordinates with an
    // identity placement.
    template <class Plate> Plate* AddPlate(const Matrix4d& placement, std::vector<ElementId> curves)
    {
        auto plate = vela::MakeOwner<Plate>(L"板");
        plate->GetPositionBehavior()->SetTransformMatrix(placement);
        plate->SetProfile(Corners);
        plate->SetProfileCurveIds(std::move(curves));
        Plate* added = plate.get();
        document->AddElement(std::move(plate));
        return added;
    }
    // The profile lines are added first, then the floor, then the slope line, so the floor refers
    // to its slope line by an id set after it was added.
    qx::StructureFloor* AddFloor(const Matrix4d& placement, bool withSlopeLine = true)
    {
        qx::StructureFloor* floor = AddPlate<qx::StructureFloor>(placement, AddProfileLines());
        if (withSlopeLine)
            floor->SetSlopeLineId(AddSlopeLine()->GetElementId());
        return floor;
    }
    qx::StructureRaftFoundation* AddRaft(const Matrix4d& placement)
    {
        return AddPlate<qx::StructureRaftFoundation>(placement, AddProfileLines());
    }

    // Returns null if the element is not generic or holds something other than a model line.
    // `StartsOf` uses this to leave such ids out.
    vela::IModelLine* LineOf(const ElementId& id)
    {
        auto* generic = vela::quick_cast<vela::IGenericElement>(document->GetElement(id));
        return generic ? vela::quick_cast<vela::IModelLine>(generic->GetExternalObject()) : nullptr;
    }
    // Each edge ends where the next begins, so the start points alone give the outline in order. A
    // skipped id makes the list shorter, which `ExpectNear` reports as a size mismatch.
    std::vector<Vector3d> StartsOf(const std::vector<ElementId>& ids)
    {
        std::vector<Vector3d> starts;
        for (const ElementId& id : ids)
            if (vela::IModelLine* line = LineOf(id))
                starts.push_back(line->GetStartPoint());
        return starts;
    }
    // The casts are not checked, so the floor must have a slope line that exists in the document.
    std::vector<Vector3d> SlopeOf(qx::StructureFloor* floor)
    {
        auto* generic = vela::quick_cast<vela::IGenericElement>(document->GetElement(floor->GetSlopeLineId()));
        auto* slope = vela::quick_cast<qx::IStructureSlopeLine>(generic->GetExternalObject());
        return {slope->GetStartPoint(), slope->GetEndPoint()};
    }
    // This and the two helpers below build the texts that the document's call record is compared
    // with, so they have to match the recorded wording exactly.
    static std::wstring Query(const vela::UniIdentity& category)
    {
        return L"GetElementsByCategoryUid " + category.GetGuidString();
    }
    // The default suffix is for a floor rebuilt with its slope line. Pass an empty string for a
    // flat floor.
    static std::wstring FloorEdit(const qx::StructurePlate* plate, const wchar_t* slope = L" with a slope line")
    {
        return L"qx::IStructureFloor::Edit " + std::to_wstring(plate->GetElementId().AsInt64()) + slope;
    }
    static std::wstring RaftEdit(const qx::StructurePlate* plate)
    {
        return L"qx::IStructureRaftFoundation::Edit " + std::to_wstring(plate->GetElementId().AsInt64());
    }
};

struct PlacementCase
{
    const char* name;
    Matrix4d placement;
};

// The identity row shows that a plate with nothing to move is rebuilt all the same: it too expects
// an edit count of 1.
const PlacementCase Placements[] = {
    {"identity", Matrix4d::Identity()},
    {"translation", Moved},
    {"rotation", Turned},
    {"rotation then translation", MovedAndTurned},
};

// The placement is moved out of the plate and into its curves, so the plate must not shift in the
// world. It is checked for a floor and a raft under each placement.
TEST_F(PlateUpgradeTest, WorldOutlineStaysWherePlacementPutItAndPlacementBecomesIdentity)
{
    for (const PlacementCase& row : Placements)
    {
        SCOPED_TRACE(row.name);
        qx::StructureFloor* floor = AddFloor(row.placement);
        qx::StructureRaftFoundation* raft = AddRaft(row.placement);
        const std::vector<Vector3d> outline = Placed(row.placement, Corners);
        // Confirms the starting point: the placement already puts the outline here before the
        // upgrade runs.
        ExpectNear(outline, floor->GetWorldOutline());

        Upgrade();

        for (qx::StructurePlate* plate : std::vector<qx::StructurePlate*>{floor, raft})
        {
            // With an identity placement, local and world coordinates are the same, so outline,
            // profile and curve starts must all agree. If the curves were moved and the placement
            // kept, the outline would be shifted twice.
            ExpectNear(outline, plate->GetWorldOutline());
            ExpectNear(outline, plate->GetProfile());
            ExpectNear(outline, StartsOf(plate->GetProfileCurveIds()));
            EXPECT_EQ(Matrix4d::Identity(), plate->GetPositionBehavior()->GetTransformMatrix());
            ASSERT_TRUE(plate->GetBody().has_value());
            // The body has to be built from the new profile, with a vector of the plate's
            // thickness pointing straight down.
            EXPECT_EQ((qx::StructurePlateBody{plate->GetProfile(), Vector3d(0, 0, -plate->GetThickness())}),
                      *plate->GetBody());
            EXPECT_EQ(1, plate->GetEditCount());
        }
        ExpectNear(Placed(row.placement, {SlopeStart, SlopeEnd}), SlopeOf(floor));
        ASSERT_TRUE(floor->GetSlope().has_value());
        // The floor's own slope data must follow the moved line, so both are compared in world
        // coordinates.
        ExpectNear(SlopeOf(floor), {floor->GetSlope()->start, floor->GetSlope()->end});

        // A second run moves everything again by the placements as they stand now, which are the identity.
        Upgrade();
        // Nothing moves in the second run, but each plate is rebuilt again, hence the edit counts
        // of 2.
        ExpectNear(outline, floor->GetWorldOutline());
        ExpectNear(outline, StartsOf(raft->GetProfileCurveIds()));
        EXPECT_EQ(2, floor->GetEditCount());
        EXPECT_EQ(2, raft->GetEditCount());
        EXPECT_TRUE(qxtest::WarningLines().empty());
        // The next row needs an empty project. Replacing the document ends the use of `floor` and
        // `raft`, so this has to stay last in the loop.
        document = vela::Document::CreateProject();
    }
}

// The raft is added first on purpose: the order of work must come from the categories and not from
// the order in the document.
TEST_F(PlateUpgradeTest, EveryFloorIsRebuiltBeforeTheFoundationsAreAskedFor)
{
    qx::StructureRaftFoundation* raft = AddRaft(Moved);
    qx::StructureFloor* sloped = AddFloor(MovedAndTurned);
    // The slope-line id names nothing: the floor is flat, which is no fault.
    qx::StructureFloor* flat = AddFloor(Turned, false);
    flat->SetSlopeLineId(ElementId(999));

    Upgrade();

    // The query for foundations stands after both floor edits, so the two categories are handled
    // one after the other. The flat floor's edit has no slope suffix.
    EXPECT_EQ((std::vector<std::wstring>{Query(V::BICU_STRUCTURE_FLOOR), FloorEdit(sloped), FloorEdit(flat, L""),
                                         Query(V::BICU_STRUCTURE_FOUNDATION), RaftEdit(raft)}),
              document->GetCallRecord());
    ExpectNear(Placed(Turned, Corners), StartsOf(flat->GetProfileCurveIds()));
    EXPECT_FALSE(flat->GetSlope().has_value());
    EXPECT_TRUE(sloped->GetSlope().has_value());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// A slope line that can't be moved makes the upgrade give up on that floor before it changes
// anything. Had the profile lines been moved first, they would no longer fit the placement that
// the floor keeps.
TEST_F(PlateUpgradeTest, SlopeLineThatCannotBeMovedLeavesItsFloorWhole)
{
    qx::StructureFloor* stuck = AddFloor(Moved);
    dynamic_cast<vela::GenericElement*>(document->GetElement(stuck->GetSlopeLineId()))
        ->failures.noTransformationComponent = true;
    qx::StructureFloor* next = AddFloor(Moved);

    Upgrade();

    EXPECT_EQ(std::vector<std::string>{"UpdatePlateParameter: pTransformationComponent为空"}, qxtest::WarningLines());
    ExpectNear(Corners, StartsOf(stuck->GetProfileCurveIds()));
    ExpectNear({SlopeStart, SlopeEnd}, SlopeOf(stuck));
    EXPECT_EQ(Moved, stuck->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(0, stuck->GetEditCount());
    // The failure concerns one floor, and the one after it is upgraded as usual.
    EXPECT_EQ(1, next->GetEditCount());
    ExpectNear(Placed(Moved, Corners), next->GetWorldOutline());
}

// The curve list mixes nine ids. The negative ids -7 and -1 are passed over without a warning,
// while 999, `lines[1]` and `notGeneric` give the three warnings in that order. The placed object
// is moved but is no model line, so it adds nothing to the new outline.
TEST_F(PlateUpgradeTest, CurvesThatCannotBeMovedAreSkippedAndTheOthersStillRebuildThePlate)
{
    std::vector<ElementId> lines = AddProfileLines();
    dynamic_cast<vela::GenericElement*>(document->GetElement(lines[1]))->failures.noTransformationComponent = true;
    const ElementId placed =
        AddCurve(vela::MakeOwner<vela::PlacedExternalObject>(), V::BICU_MODEL_LINE)->GetElementId();
    const ElementId notGeneric = document->AddElement(vela::MakeOwner<vela::Instance>(V::BICU_MODEL_LINE));
    qx::StructureFloor* floor =
        AddPlate<qx::StructureFloor>(MovedAndTurned, {ElementId(-7), lines[0], ElementId(999), lines[1], placed,
                                                      notGeneric, lines[2], lines[3], ElementId(-1)});

    Upgrade();

    EXPECT_EQ((std::vector<std::string>{"UpdatePlateParameter: pGenericElement为空",
                                        "UpdatePlateParameter: pTransformationComponent为空",
                                        "UpdatePlateParameter: pGenericElement为空"}),
              qxtest::WarningLines());
    // The line without a transformation component must stay at its local start point.
    ExpectNear({Corners[1]}, StartsOf({lines[1]}));
    // The placed object started without a placement of its own, so after the move it holds exactly
    // the plate's.
    EXPECT_EQ(MovedAndTurned,
              dynamic_cast<vela::PlacedExternalObject*>(
                  dynamic_cast<vela::GenericElement*>(document->GetElement(placed))->GetStoredExternalObject())
                  ->GetPlacement());
    // Rebuilt from the three lines that moved, in their order.
    ExpectNear(Placed(MovedAndTurned, {Corners[0], Corners[2], Corners[3]}), floor->GetWorldOutline());
    EXPECT_EQ(1, floor->GetEditCount());
}

TEST_F(PlateUpgradeTest, CurveOfIdZeroIsMovedAndRebuildsThePlateLikeAnyOther)
{
    // A document numbers its elements from 1, but a file may hold an element of id 0: only negative ids name none.
    const std::vector<ElementId> lines = AddProfileLines();
    // The floor names id 0 before any element has it. The renumbering below gives that id to the
    // first profile line.
    const ElementId floorId =
        AddPlate<qx::StructureFloor>(Moved, {ElementId(0), lines[1], lines[2], lines[3], ElementId(-1)})
            ->GetElementId();
    // The document hands out ids from 1, so an element with id 0 is made by editing the JSON and
    // loading it back.
    nlohmann::json stored = document->ToJson();
    for (nlohmann::json& element : stored.at("elements"))
        if (element.at("id") == lines[0].AsInt64())
            element["id"] = 0;
    document->FromJson(stored);
    // The elements are read anew from the JSON, so the floor is looked up again by its id and no
    // earlier pointer is used.
    auto* floor = dynamic_cast<qx::StructureFloor*>(document->GetElement(floorId));
    // Without this check, a renumbering that did not work would look like a fault of the upgrade.
    ASSERT_NE(nullptr, LineOf(ElementId(0)));

    Upgrade();

    EXPECT_TRUE(qxtest::WarningLines().empty());
    ExpectNear(Placed(Moved, {Corners[0]}), StartsOf({ElementId(0)}));
    ExpectNear(Placed(Moved, Corners), floor->GetWorldOutline());
    EXPECT_EQ(1, floor->GetEditCount());
}

// A rebuild needs model lines for the new profile, and this raft refers to a placed object and a
// slope line instead. Both are moved, but the raft keeps its placement, is not edited and gives no
// warning.
TEST_F(PlateUpgradeTest, PlateWithoutModelLinesHasItsCurvesMovedButIsNotRebuilt)
{
    const ElementId placed =
        AddCurve(vela::MakeOwner<vela::PlacedExternalObject>(), V::BICU_MODEL_LINE)->GetElementId();
    const ElementId slope = AddSlopeLine()->GetElementId();
    qx::StructureRaftFoundation* raft = AddPlate<qx::StructureRaftFoundation>(Moved, {placed, slope});

    Upgrade();

    EXPECT_EQ(Moved, dynamic_cast<vela::PlacedExternalObject*>(
                         dynamic_cast<vela::GenericElement*>(document->GetElement(placed))->GetStoredExternalObject())
                         ->GetPlacement());
    auto* slopeLine = vela::quick_cast<qx::IStructureSlopeLine>(
        vela::quick_cast<vela::IGenericElement>(document->GetElement(slope))->GetExternalObject());
    ExpectNear(Placed(Moved, {SlopeStart}), {slopeLine->GetStartPoint()});
    EXPECT_EQ(Moved, raft->GetPositionBehavior()->GetTransformMatrix());
    EXPECT_EQ(0, raft->GetEditCount());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// The upgrader collects elements by category, but a category does not guarantee the class. Each
// row adds an element that the query finds and the routine must then leave alone.
TEST_F(PlateUpgradeTest, ElementsThatAreNoKnownPlateOfTheirCategoryAreLeftAsTheyAre)
{
    struct Case
    {
        const char* name;
        std::function<void()> add;
        std::vector<std::string> warnings;
    };
    // Two rows set the category after the plate was added, which puts a raft among the floors and
    // a floor among the foundations. Only the floor without a position behaviour is of the right
    // class, and it is the one row that expects a warning.
    const Case cases[] = {
        {"an instance the structure module does not know",
         [this]
         {
             auto instance = vela::MakeOwner<vela::Instance>(V::BICU_STRUCTURE_FLOOR);
             instance->GetPositionBehavior()->SetTransformMatrix(Moved);
             document->AddElement(std::move(instance));
         },
         {}},
        {"a raft foundation in the floor category",
         [this] { AddRaft(Moved)->GetBasicInformation()->SetCategoryUid(V::BICU_STRUCTURE_FLOOR); },
         {}},
        {"a floor in the foundation category",
         [this] { AddFloor(Moved)->GetBasicInformation()->SetCategoryUid(V::BICU_STRUCTURE_FOUNDATION); },
         {}},
        {"a generic element in the floor category",
         [this] { AddCurve(vela::MakeOwner<vela::ModelLine>(Vector3d(), Vector3d(1, 0, 0)), V::BICU_STRUCTURE_FLOOR); },
         {}},
        {"a floor without a position behaviour",
         [this] { AddFloor(Moved)->failures.noPositionBehavior = true; },
         {"UpdatePlateParameter: posBehavior为空"}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        document = vela::Document::CreateProject();
        // Warnings are not tied to the document, so those of the row before have to be cleared
        // separately.
        qxtest::ClearWarnings();
        row.add();
        // The snapshot is taken after the element was added, so the comparison covers just what
        // the upgrade does.
        const nlohmann::json before = document->ToJson();

        Upgrade();

        EXPECT_EQ(before, document->ToJson());
        // The record holds the two category queries and no edit, so both queries ran and no plate
        // was rebuilt.
        EXPECT_EQ((std::vector<std::wstring>{Query(V::BICU_STRUCTURE_FLOOR), Query(V::BICU_STRUCTURE_FOUNDATION)}),
                  document->GetCallRecord());
        EXPECT_EQ(row.warnings, qxtest::WarningLines());
    }
}

// The family contains a floor that would be upgraded in a project. The empty call record shows
// that the routine leaves before it even asks for elements.
TEST_F(PlateUpgradeTest, FamilyDocumentIsLeftAloneAndNoDocumentIsWarnedOf)
{
    document = vela::Document::CreateFamily();
    AddFloor(Moved);
    const nlohmann::json before = document->ToJson();
    Upgrade();
    EXPECT_EQ(before, document->ToJson());
    EXPECT_TRUE(document->GetCallRecord().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());

    Upgrade(nullptr);
    EXPECT_EQ(std::vector<std::string>{"StructurePlateDocUpgrade: pDoc为空。"}, qxtest::WarningLines());
}

// Floors have a transformation handler of their own and rafts have none. The same shift is asked
// for both, so the difference comes from the handler alone.
TEST_F(PlateUpgradeTest, MovingAFloorGoesThroughTheFloorHandlerAndMovingARaftDoesNot)
{
    qx::StructureFloor* floor = AddFloor(Moved);
    qx::StructureRaftFoundation* raft = AddRaft(Moved);
    auto* handlers = qx::ElementTransformationHandlerManager::GetInstance();
    const qx::ElementTransformationContext up(Vector3d(0, 0, 100));

    // All handlers are asked, and the floor must match exactly one. A second match could let
    // another handler take the move.
    std::vector<std::wstring> matching;
    for (const auto& handler : handlers->GetHandlers())
        if (handler->Match(floor))
            matching.push_back(qx::ElementTransformationHandlerManager::GetTypeName(*handler));
    EXPECT_EQ(std::vector<std::wstring>{L"qx::StructureFloorTransformationHandler"}, matching);

    EXPECT_TRUE(handlers->TranslateElement(floor, up));
    EXPECT_FALSE(handlers->TranslateElement(raft, up));
    // The base translation must have run for the floor alone, and just once.
    EXPECT_EQ(std::vector<ElementId>{floor->GetElementId()}, handlers->GetBaseTranslateCalls());
    // The shift is applied after the placement, so the outline rises from z = 3000 to 3100.
    ExpectNear(Placed(Matrix4d::Translation(Vector3d(0, 0, 100)) * Moved, Corners), floor->GetWorldOutline());
    EXPECT_EQ(Moved, raft->GetPositionBehavior()->GetTransformMatrix());
}
} // namespace
