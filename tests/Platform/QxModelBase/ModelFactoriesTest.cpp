// The model module's factories: view-input defaults, what each factory refuses, failure on demand, storage.
#include "Support/PlatformTest.h"

#include "QxModelBase/IBuilding.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/ILevelType.h"
#include "QxModelBase/ISurveyPoint.h"
#include "QxModelBase/ITarn3DView.h"
#include "QxModelBase/ITarnPlanView.h"
#include "QxModelBase/ModelCalls.h"
#include "QxModelBase/NameManagers.h"
#include "QxModelBase/TarnModelViewUtil.h"
#include "VelaModel/ElementWith.h"

#include <nlohmann/json.hpp>

namespace
{
using qx::ModelCall;
using vela::Vector3d;

TEST(TarnModelViewInput, DefaultsOfTheThreeRecords)
{
    const qx::TarnModelViewInput model;
    const qx::TarnPlanViewInput plan;
    const qx::Tarn3DViewInput view3D;
    struct Case
    {
        const char* record;
        // The plan and 3D records are read through their common base, so the loop checks the
        // shared fields as the derived defaults leave them. The level and the view range are not
        // in the base and are checked after the loop.
        const qx::TarnModelViewInput& input;
        std::wstring viewType;
        // In both filled rows right × up is the opposite of the view direction: for the plan, X ×
        // Y = Z and the view looks along −Z. The 3D view looks down at 45 degrees, since its
        // horizontal part (−0.5, 0.5) has length 0.707, equal to its drop. New defaults must keep
        // the three perpendicular and of unit length.
        Vector3d viewDirection, rightDirection, upDirection;
        bool hasCropRegion;
        double cropRegionWidth, cropRegionHeight;
        bool canOrbit;
    } cases[] = {
        {"model", model, L"", {}, {}, {}, false, 0.0, 0.0, false},
        {"plan", plan, L"PlanViewType", Vector3d::NegaUnitZ, Vector3d::UnitX, Vector3d::UnitY, true, 30000.0, 24000.0,
         false},
        {"3D",
         view3D,
         L"View3DViewType",
         {-0.5, 0.5, -0.7071067811865476},
         {0.7071067811865476, 0.7071067811865476, 0.0},
         {-0.5, 0.5, 0.7071067811865476},
         false,
         0.0,
         0.0,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.record);
        const qx::TarnModelViewInput& input = c.input;
        EXPECT_EQ(nullptr, input.document);
        EXPECT_EQ(L"", input.name);
        EXPECT_EQ(c.viewType, input.viewType);
        EXPECT_EQ(c.viewDirection, input.viewDirection);
        EXPECT_EQ(Vector3d(), input.viewOrigin);
        EXPECT_EQ(c.rightDirection, input.rightDirection);
        EXPECT_EQ(c.upDirection, input.upDirection);
        EXPECT_EQ(c.hasCropRegion, input.hasCropRegion);
        EXPECT_EQ(c.cropRegionWidth, input.cropRegionWidth);
        EXPECT_EQ(c.cropRegionHeight, input.cropRegionHeight);
        EXPECT_FALSE(input.isPerspective);
        EXPECT_EQ(45.0, input.fieldOfView);
        EXPECT_FALSE(input.useDetailLevel);
        EXPECT_EQ(10, input.detailLevel);
        EXPECT_FALSE(input.isLocked);
        EXPECT_EQ(c.canOrbit, input.canOrbit);
    }
    EXPECT_EQ(nullptr, plan.level);
    // From top to depth the heights never rise: 2300, 1200, −150, −150. Bottom and depth start out
    // equal.
    EXPECT_EQ(
        (std::vector<double>{2300.0, 1200.0, -150.0, -150.0}),
        (std::vector<double>{plan.viewRangeTop, plan.viewRangeCutPlane, plan.viewRangeBottom, plan.viewRangeDepth}));
    EXPECT_EQ(nullptr, view3D.level);
}

// The helpers build the elements that a level depends on, because the level factory takes its type
// and building as ids and refuses ids that do not fit. Each test gets its objects through the
// factories and looks at what ends up in the document.
class ModelFactoriesTest : public qxtest::ProjectDocumentTest
{
protected:
    // Goes through the owner element unchecked, so it cannot be used on an object whose creation
    // or owner lookup was made to fail.
    vela::ElementId IdOf(qx::IModelObject* object) { return object->GetOwnerElement()->GetElementId(); }

    qx::ILevel* MakeLevel(vela::IDocument* target, double height)
    {
        // Both are created in the target document itself, as ids from another document would not
        // do. Each call adds a new building and a new type besides the level.
        const auto building = IdOf(qx::IBuilding::Create(target, L"b"));
        const auto type = IdOf(qx::ILevelType::Create(target, L"t"));
        // The level line runs from x = −1 to x = 1 with both ends at the given height, and that
        // height is later read back as the elevation.
        return qx::ILevel::Create(target, type, L"L", {-1.0, 0.0, height}, {1.0, 0.0, height}, Vector3d::UnitY,
                                  building, vela::ElementCreationOptions::Normal);
    }
};

TEST_F(ModelFactoriesTest, FactoriesRefuseWhatDoesNotBelongToTheDocument)
{
    const auto building = IdOf(qx::IBuilding::Create(document.get(), L"b"));
    const auto type = IdOf(qx::ILevelType::Create(document.get(), L"t"));
    const auto create = [&](vela::ElementId levelType, vela::ElementId inBuilding)
    {
        return qx::ILevel::Create(document.get(), levelType, L"L", {}, {}, Vector3d::UnitY, inBuilding,
                                  vela::ElementCreationOptions::Normal);
    };
    // The id exists in the document but is of the wrong kind, so looking up the id alone is not
    // enough.
    EXPECT_EQ(nullptr, create(building, building)) << "a building is no level type";
    // Here the type is good and the building id belongs to no element.
    EXPECT_EQ(nullptr, create(type, vela::ElementId(999)));
    EXPECT_EQ(nullptr, qx::IBuilding::Create(nullptr, L"b"));

    auto other = vela::Document::CreateProject();
    qx::TarnPlanViewInput plan;
    plan.document = document.get();
    EXPECT_EQ(nullptr, qx::ITarnPlanView::Create(plan)) << "a plan needs its level";
    // A complete level, so it can be refused only because of the document it lives in.
    plan.level = MakeLevel(other.get(), 0.0);
    EXPECT_EQ(nullptr, qx::ITarnPlanView::Create(plan)) << "a level of another document";
    // Only the level differs from the refused input, which shows that nothing else in it was the
    // cause.
    plan.level = MakeLevel(document.get(), 0.0);
    EXPECT_NE(nullptr, qx::ITarnPlanView::Create(plan));

    qx::Tarn3DViewInput view3D;
    view3D.document = document.get();
    // Unlike the plan, a 3D view is created without a level.
    EXPECT_NE(nullptr, qx::ITarn3DView::Create(view3D));
    view3D.document = nullptr;
    EXPECT_EQ(nullptr, qx::ITarn3DView::Create(view3D));
}

TEST_F(ModelFactoriesTest, ChosenCallsFailAndEveryCallIsCounted)
{
    // With a number, only that one call fails: the first and third survey points are created, the
    // second is not. The counter is static, so the count of 3 below also needs it to start from
    // zero in this test.
    qx::ModelCalls::failures.Fail(ModelCall::SurveyPoint, 2);
    // Without a number every call fails from here on. The east and north views share this one kind
    // of call, so both return null.
    qx::ModelCalls::failures.Fail(ModelCall::ElevationView);
    EXPECT_NE(nullptr, qx::ISurveyPoint::Create(document.get(), Vector3d::Zero));
    EXPECT_EQ(nullptr, qx::ISurveyPoint::Create(document.get(), Vector3d::Zero));
    EXPECT_NE(nullptr, qx::ISurveyPoint::Create(document.get(), Vector3d::Zero));
    EXPECT_EQ(3, qx::ModelCalls::failures.CallCount(ModelCall::SurveyPoint));
    EXPECT_EQ(nullptr, qx::TarnModelViewUtil::CreateEastElevationView(document.get()));
    EXPECT_EQ(nullptr, qx::TarnModelViewUtil::CreateNorthElevationView(document.get()));

    // The failure is meant for the first owner lookup made by the test, so creating the building
    // must not use it up.
    qx::ModelCalls::failures.Fail(ModelCall::BuildingOwnerElement, 1);
    qx::IBuilding* building = qx::IBuilding::Create(document.get(), L"b");
    EXPECT_EQ(nullptr, building->GetOwnerElement());
    EXPECT_NE(nullptr, building->GetOwnerElement());
}

TEST_F(ModelFactoriesTest, NameManagersAreOnePerDocument)
{
    // Get only looks up and does not create, so it is null until Create has run.
    EXPECT_EQ(nullptr, qx::LevelNameManager::Get(document.get()));
    qx::LevelNameManager* levels = qx::LevelNameManager::Create(document.get());
    ASSERT_NE(nullptr, levels);
    // A second Create hands back the existing manager instead of adding another.
    EXPECT_EQ(levels, qx::LevelNameManager::Create(document.get()));
    EXPECT_EQ(nullptr, qx::GridNameManager::Get(document.get()));
    EXPECT_NE(nullptr, qx::GridNameManager::Create(document.get()));
    // One element for each manager: the repeated Create calls and the lookups added nothing.
    EXPECT_EQ(2u, document->GetAllElements().size());
}

TEST_F(ModelFactoriesTest, EveryKindIsStoredWithItsState)
{
    qx::ILevel* level = MakeLevel(document.get(), 3000.0);
    qx::TarnPlanViewInput plan;
    plan.document = document.get();
    plan.name = L"plan";
    plan.level = level;
    // Four different values, so that two fields swapped in storage would show. They do not descend
    // like a real view range, and the factory takes them as they are.
    plan.viewRangeTop = 1.0;
    plan.viewRangeCutPlane = 2.0;
    plan.viewRangeBottom = 3.0;
    plan.viewRangeDepth = 4.0;
    plan.viewOrigin = {5.0, 6.0, 7.0};
    // This flag, like useDetailLevel and isLocked below, is false by default, so reading true
    // later proves that it was stored.
    plan.isPerspective = true;
    plan.fieldOfView = 30.0;
    plan.useDetailLevel = true;
    plan.detailLevel = 3;
    plan.isLocked = true;
    qx::ITarnPlanView::Create(plan);
    qx::Tarn3DViewInput view3D;
    view3D.document = document.get();
    view3D.name = L"三维";
    view3D.level = level;
    qx::ITarn3DView::Create(view3D);
    qx::ISurveyPoint::Create(document.get(), {1.0, 2.0, 3.0});
    qx::TarnModelViewUtil::CreateWestElevationView(document.get());
    qx::LevelNameManager::Create(document.get());

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(document->ToJson());
    // Equal text alone is not enough, since a field left out of storage would be missing on both
    // sides. That is why the values are checked one by one below.
    EXPECT_EQ(document->ToJson(), restored.ToJson());

    const auto levels = vela::ElementsOf<qx::ILevel>(&restored);
    ASSERT_EQ(1u, levels.size());
    EXPECT_EQ(L"L", levels[0]->GetName());
    EXPECT_EQ(3000.0, levels[0]->GetElevation());
    EXPECT_EQ(Vector3d(1.0, 0.0, 3000.0), levels[0]->GetEndPoint());
    EXPECT_EQ(Vector3d::UnitY, levels[0]->GetDirection());
    // The ids kept by the level must still lead to its type and its building inside the restored
    // document.
    EXPECT_EQ(L"t", vela::quick_cast<qx::ILevelType>(restored.GetElement(levels[0]->GetLevelTypeId()))->GetName());
    EXPECT_EQ(L"b", vela::quick_cast<qx::IBuilding>(restored.GetElement(levels[0]->GetBuildingId()))->GetName());
    const vela::ElementId levelId = levels[0]->GetOwnerElement()->GetElementId();

    const auto plans = vela::ElementsOf<qx::ITarnPlanView>(&restored);
    ASSERT_EQ(1u, plans.size());
    const qx::TarnPlanViewInput& storedPlan = plans[0]->GetPlanViewInput();
    EXPECT_EQ(levelId, plans[0]->GetLevelId());
    // The stored input holds neither pointer. The level survives only as an id, which is compared
    // with the restored level's own id above.
    EXPECT_EQ(nullptr, storedPlan.level);
    EXPECT_EQ(nullptr, storedPlan.document);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0, 4.0}),
              (std::vector<double>{storedPlan.viewRangeTop, storedPlan.viewRangeCutPlane, storedPlan.viewRangeBottom,
                                   storedPlan.viewRangeDepth}));
    EXPECT_EQ(Vector3d(5.0, 6.0, 7.0), storedPlan.viewOrigin);
    EXPECT_TRUE(storedPlan.isPerspective && storedPlan.useDetailLevel && storedPlan.isLocked);
    EXPECT_EQ(30.0, storedPlan.fieldOfView);
    EXPECT_EQ(3, storedPlan.detailLevel);

    const auto views3D = vela::ElementsOf<qx::ITarn3DView>(&restored);
    ASSERT_EQ(1u, views3D.size());
    EXPECT_EQ(qx::Tarn3DViewInput().rightDirection, views3D[0]->Get3DViewInput().rightDirection);
    EXPECT_TRUE(views3D[0]->Get3DViewInput().canOrbit);

    const auto views = vela::ElementsOf<qx::ITarnModelView>(&restored);
    // Asking for the common interface finds all three, in the order they were created, so index 2
    // is the west elevation.
    ASSERT_EQ(3u, views.size()) << "plan, 3D and elevation views are all model views";
    EXPECT_EQ(L"ElevationViewType", views[2]->GetViewInput().viewType);
    // The west view looks along +X, with −Y to its right.
    EXPECT_EQ(Vector3d(1.0, 0.0, 0.0), views[2]->GetViewInput().viewDirection);
    EXPECT_EQ(Vector3d(0.0, -1.0, 0.0), views[2]->GetViewInput().rightDirection);
    EXPECT_FALSE(views[2]->GetLevelId().IsValid());
    EXPECT_EQ(Vector3d(1.0, 2.0, 3.0), vela::ElementsOf<qx::ISurveyPoint>(&restored).at(0)->GetPosition());
    // Get does not create, so the manager found here came from the stored data.
    EXPECT_NE(nullptr, qx::LevelNameManager::Get(&restored));
}
} // namespace
