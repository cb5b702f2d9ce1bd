// The set-up of a new project document: what it creates, what passes the translator, and the rollback.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "QxModelBase/IBuilding.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/ILevelType.h"
#include "QxModelBase/ISurveyPoint.h"
#include "QxModelBase/ITarn3DView.h"
#include "QxModelBase/ITarnPlanView.h"
#include "QxModelBase/ModelCalls.h"
#include "QxModelBase/NameManagers.h"
#include "VelaDevService/StringUtil.h"
#include "VelaDevService/TranslatorManager.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModel/ElementWith.h"
#include "VelaModel/FillPatternData.h"
#include "VelaModelInterface/IFillPattern.h"
#include "VelaModel/UserTransaction.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace
{
using qx::ModelCall;
using qx::NewTarnProjectDocumentInitializer;
using vela::UserTransaction;
using vela::Vector3d;

// The tests compare whole warning lines, so this prefix of class and method is part of what they
// check. A message is appended to it as it stands, without a separator of its own.
const std::string InitializeDocument = "qx::NewTarnProjectDocumentInitializer::InitializeDocument: ";

// The fixture runs the initializer on a project document and then reads the result from four
// places: the elements in the document, the recorded transactions, the warning lines and the keys
// asked of the translator. Tests that loop over cases put a new project into `document`, so
// element pointers from the round before must not be used after that.
class NewTarnDocumentInitializerTest : public qxtest::ProjectDocumentTest
{
protected:
    // The table is installed after the base set-up, in the same order as the prefix test uses
    // after it resets the platform state.
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        InstallTranslations();
    }

    // The English values let a test tell a translated text from one stored as written. The row for
    // 单体A is there to catch a mistake: the building is expected to keep that name, so "not
    // translated" would appear in it if the name went through the translator. The four elevation
    // names have no row, because they are expected in Chinese.
    static void InstallTranslations()
    {
        vela::TranslatorManager::Get()->InstallTable(L"QxPlatformInterface", {
                                                                                 {L"初始化项目文档相关数据", L"Set up"},
                                                                                 {L"标准标高", L"Standard levels"},
                                                                                 {L"A标高", L"A levels"},
                                                                                 {L"楼层 1", L"Floor 1"},
                                                                                 {L"楼层 2", L"Floor 2"},
                                                                                 {L"场地", L"Site"},
                                                                                 {L"三维", L"3D"},
                                                                                 {L"单体A", L"not translated"},
                                                                             });
    }

    // Each call builds its own initializer, so no state passes from one run to the next except
    // through the document and the platform. The default is the empty prefix, which is the variant
    // that also makes storeys, the site and their views.
    bool Initialize(const std::wstring& prefix = std::wstring())
    {
        return NewTarnProjectDocumentInitializer(prefix).InitializeDocument(document.get());
    }

    // Tests index this list and compare it with fixed sequences, so they depend on elements coming
    // back in the order in which the set-up made them.
    template <class T> std::vector<T*> All() { return vela::ElementsOf<T>(document.get()); }

    // Plan, 3D and elevation views all come back through the common view interface, so one list
    // shows both which views exist and their order.
    std::vector<std::wstring> ViewNames()
    {
        std::vector<std::wstring> names;
        for (const qx::ITarnModelView* view : All<qx::ITarnModelView>())
            names.push_back(view->GetName());
        return names;
    }

    // With no level type, `types[0]` would read past the end, and with two it would hide the
    // second. The substitute text makes the comparison fail with a readable message in both cases.
    std::wstring LevelTypeName()
    {
        const auto types = All<qx::ILevelType>();
        return types.size() == 1 ? types[0]->GetName() : L"(not one level type)";
    }
};

// Both entry points must accept null, and each warns under its own method name. The expected list
// holds the two lines in call order.
TEST_F(NewTarnDocumentInitializerTest, NullDocumentWarnsAndOpensNoTransaction)
{
    EXPECT_FALSE(NewTarnProjectDocumentInitializer().InitializeDocument(nullptr));
    NewTarnProjectDocumentInitializer::LoadHatchPatterns(nullptr);
    EXPECT_EQ((std::vector<std::string>{InitializeDocument + "pDocument为空。",
                                        "qx::NewTarnProjectDocumentInitializer::LoadHatchPatterns: pDocument为空。"}),
              qxtest::WarningLines());
    // The null check has to come before the transaction is opened and before its name is
    // translated, so both records must still be empty.
    EXPECT_TRUE(UserTransaction::GetRecords().empty());
    EXPECT_TRUE(vela::TranslatorManager::Get()->GetRequestedKeys().empty());
}

// This test pins the exact values that an empty prefix gives: names, heights, view ranges and the
// ids that tie the elements together. The elevations and the survey point are covered by the next
// test.
TEST_F(NewTarnDocumentInitializerTest, EmptyPrefixMakesStoreysSiteAndTheirViews)
{
    ASSERT_TRUE(Initialize());
    // The list is compared in order: the transaction name is looked up first, then the level type,
    // the storeys, the site and the 3D view. The building name and the elevation names are missing
    // because they are not looked up, so passing one of them to the translator breaks this check.
    EXPECT_EQ(
        (std::vector<std::wstring>{L"初始化项目文档相关数据", L"标准标高", L"楼层 1", L"楼层 2", L"场地", L"三维"}),
        vela::TranslatorManager::Get()->GetRequestedKeys());
    const qx::IBuilding* building = All<qx::IBuilding>().at(0);
    EXPECT_EQ(L"单体A", building->GetName());
    EXPECT_EQ(L"Standard levels", LevelTypeName());

    // `viewRange` is listed as top, cut plane, bottom and depth, the order in which the loop below
    // collects the fields. Floor 1 at 0 and Floor 2 at 3000 have the same four numbers, so the
    // range does not have the level's height added to it. The site gets a far wider range on both
    // sides.
    struct Level
    {
        std::wstring name;
        double height;
        std::vector<double> viewRange;
    } expected[] = {
        {L"Floor 1", 0.0, {2300.0, 1200.0, -150.0, -150.0}},
        {L"Floor 2", 3000.0, {2300.0, 1200.0, -150.0, -150.0}},
        {L"Site", -1500.0, {100000.0, 100000.0, -100000.0, -100000.0}},
    };
    const auto levels = All<qx::ILevel>();
    const auto plans = All<qx::ITarnPlanView>();
    // The loop below indexes both lists up to 2, so a wrong count has to end the test here.
    ASSERT_EQ(3u, levels.size());
    ASSERT_EQ(3u, plans.size());
    const vela::ElementId buildingId = const_cast<qx::IBuilding*>(building)->GetOwnerElement()->GetElementId();
    const vela::ElementId levelTypeId = All<qx::ILevelType>()[0]->GetOwnerElement()->GetElementId();
    // Level i and plan view i are taken as a pair, which holds while the plan views are made in
    // the order of the levels.
    for (std::size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(expected[i].name));
        const double z = expected[i].height;
        EXPECT_EQ(expected[i].name, levels[i]->GetName());
        // The level line is 40000 long and centred on x = 0. Its height appears in both end
        // points, so the site's line lies at z = -1500.
        EXPECT_EQ(Vector3d(-20000.0, 0.0, z), levels[i]->GetStartPoint());
        EXPECT_EQ(Vector3d(20000.0, 0.0, z), levels[i]->GetEndPoint());
        EXPECT_EQ(Vector3d::UnitY, levels[i]->GetDirection());
        EXPECT_EQ(buildingId, levels[i]->GetBuildingId());
        EXPECT_EQ(levelTypeId, levels[i]->GetLevelTypeId());

        const qx::TarnPlanViewInput& plan = plans[i]->GetPlanViewInput();
        EXPECT_EQ(expected[i].name, plans[i]->GetName());
        // Names alone could match by chance, so the plan is also checked to hold the id of its own
        // level.
        EXPECT_EQ(levels[i]->GetOwnerElement()->GetElementId(), plans[i]->GetLevelId());
        EXPECT_EQ(expected[i].viewRange, (std::vector<double>{plan.viewRangeTop, plan.viewRangeCutPlane,
                                                              plan.viewRangeBottom, plan.viewRangeDepth}));
        EXPECT_EQ(L"PlanViewType", plan.viewType);
        EXPECT_EQ(30000.0, plan.cropRegionWidth);
    }

    const auto views3D = All<qx::ITarn3DView>();
    ASSERT_EQ(1u, views3D.size());
    const qx::Tarn3DViewInput& view3D = views3D[0]->Get3DViewInput();
    EXPECT_EQ(L"3D", views3D[0]->GetName());
    // The 3D view belongs to the first storey, not to the site.
    EXPECT_EQ(levels[0]->GetOwnerElement()->GetElementId(), views3D[0]->GetLevelId());
    // The three directions are unit vectors at right angles: 0.25 + 0.25 + 0.5 = 1 for the view
    // direction. The right direction is view cross up, for example x = 0.5 * 0.7071 + 0.7071 * 0.5
    // = 0.7071. Changing one of them means changing the others with it.
    EXPECT_EQ(Vector3d(-0.5, 0.5, -0.7071067811865476), view3D.viewDirection);
    EXPECT_EQ(Vector3d(-0.5, 0.5, 0.7071067811865476), view3D.upDirection);
    EXPECT_EQ(Vector3d(0.7071067811865476, 0.7071067811865476, 0.0), view3D.rightDirection);
}

// The prefix decides the level type's name and whether storeys and their views are made.
// Everything after the view list is expected to be the same for both prefixes: building, survey
// point, name managers, patterns and the single transaction.
TEST_F(NewTarnDocumentInitializerTest, EitherPrefixFinishesTheProject)
{
    struct Case
    {
        std::wstring prefix;
        std::wstring levelType;
        std::vector<std::wstring> views;
    } cases[] = {
        {L"", L"Standard levels", {L"Floor 1", L"Floor 2", L"Site", L"3D", L"东立面", L"西立面", L"南立面", L"北立面"}},
        {L"A", L"A levels", {L"东立面", L"西立面", L"南立面", L"北立面"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("prefix " + vela::StringUtil::ToUtf8(c.prefix));
        // The counts of transactions and warnings below are for one run, so each case starts from
        // a reset platform. The translations and the document are then set up again before the
        // run.
        vela::testcontrol::ResetPlatformState();
        InstallTranslations();
        document = vela::Document::CreateProject();
        // One empty entry per load: two warnings show that the patterns were loaded twice.
        vela::FillPatternData::failures.emptyEntryNames = {L"LINE"};

        ASSERT_TRUE(Initialize(c.prefix));
        EXPECT_EQ(c.levelType, LevelTypeName());
        EXPECT_EQ(c.views, ViewNames());
        // With the prefix "A" there is a level type but no level, which is why that row's views
        // are the four elevations alone.
        EXPECT_EQ(c.prefix.empty() ? 3u : 0u, All<qx::ILevel>().size());
        EXPECT_EQ(L"单体A", All<qx::IBuilding>().at(0)->GetName());
        ASSERT_EQ(1u, All<qx::ISurveyPoint>().size());
        EXPECT_EQ(Vector3d::Zero, All<qx::ISurveyPoint>()[0]->GetPosition());
        EXPECT_NE(nullptr, qx::LevelNameManager::Get(document.get()));
        EXPECT_NE(nullptr, qx::GridNameManager::Get(document.get()));
        // The patterns are loaded twice, yet five remain, so the second load must not add the same
        // patterns again.
        EXPECT_EQ(5u, All<vela::IFillPattern>().size());
        EXPECT_EQ(std::vector<std::string>(2, "qx::NewTarnProjectDocumentInitializer::LoadHatchPatterns: iter为空。"),
                  qxtest::WarningLines());

        // The whole set-up has to be one undoable step. Asserting the count first also protects
        // the access to record 0.
        ASSERT_EQ(1u, UserTransaction::GetRecords().size());
        const UserTransaction::Record& transaction = UserTransaction::GetRecords()[0];
        EXPECT_EQ(L"Set up", transaction.name);
        EXPECT_TRUE(transaction.undoable);
        EXPECT_TRUE(transaction.committed);
        EXPECT_FALSE(transaction.rolledBack);
        // The modified flag is set exactly once and ends up clear, so a new project does not count
        // as changed by its own set-up.
        EXPECT_EQ(1, document->GetSetModifiedCallCount());
        EXPECT_FALSE(document->IsModified());
    }
}

// Each row breaks one step and expects the same outcome: false, one warning, no later step and a
// document equal to its state before the call.
TEST_F(NewTarnDocumentInitializerTest, FailedStepWarnsAndLeavesTheDocumentAsItWas)
{
    // A number given to `Fail` picks which call of that kind fails. Levels are made as storey 1,
    // storey 2, site, so `Fail(ModelCall::Level, 3)` hits the site level. For "first storey" the
    // later call is `Level` itself with a count of 1: the failing call is counted and the second
    // storey is never tried.
    struct Case
    {
        const char* step;
        std::function<void()> breakIt;
        std::string warning;
        ModelCall laterCall;
        int laterCalls; ///< how often laterCall ran: the steps after the failure did not
    } cases[] = {
        {"transaction", [] { UserTransaction::failures.create = true; }, "opUt为空。", ModelCall::Building, 0},
        {"building", [] { qx::ModelCalls::failures.Fail(ModelCall::Building); }, "IBuilding创建失败",
         ModelCall::LevelType, 0},
        {"building element", [] { qx::ModelCalls::failures.Fail(ModelCall::BuildingOwnerElement); }, "pElement为空",
         ModelCall::LevelType, 0},
        {"level type", [] { qx::ModelCalls::failures.Fail(ModelCall::LevelType); }, "标准标高创建失败",
         ModelCall::Level, 0},
        {"level type element", [] { qx::ModelCalls::failures.Fail(ModelCall::LevelTypeOwnerElement); },
         "pLevelTypeElement为空", ModelCall::Level, 0},
        {"first storey", [] { qx::ModelCalls::failures.Fail(ModelCall::Level, 1); }, "楼层创建失败", ModelCall::Level,
         1},
        {"second storey", [] { qx::ModelCalls::failures.Fail(ModelCall::Level, 2); }, "楼层创建失败",
         ModelCall::PlanView, 0},
        {"site level", [] { qx::ModelCalls::failures.Fail(ModelCall::Level, 3); }, "场地标高创建失败",
         ModelCall::PlanView, 0},
        {"first plan view", [] { qx::ModelCalls::failures.Fail(ModelCall::PlanView, 1); }, "pPlanView为空",
         ModelCall::PlanView, 1},
        {"site plan view", [] { qx::ModelCalls::failures.Fail(ModelCall::PlanView, 3); }, "pPlanView为空",
         ModelCall::View3D, 0},
        {"3D view", [] { qx::ModelCalls::failures.Fail(ModelCall::View3D); }, "p3DView为空", ModelCall::SurveyPoint, 0},
        {"survey point", [] { qx::ModelCalls::failures.Fail(ModelCall::SurveyPoint); }, "测量点创建失败",
         ModelCall::ElevationView, 0},
    };
    std::set<int> warningLines;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        // A failure switched on by one row would also stop the following rows at the wrong step,
        // so the state is reset before each of them.
        vela::testcontrol::ResetPlatformState();
        document = vela::Document::CreateProject();
        // The snapshot is taken before the failure is switched on and serves as the reference for
        // the rollback check below.
        const nlohmann::json untouched = document->ToJson();
        c.breakIt();

        EXPECT_FALSE(Initialize());
        EXPECT_EQ(std::vector<std::string>{InitializeDocument + c.warning}, qxtest::WarningLines());
        // The source lines go into a set, so rows caught by the same check count once. The twelve
        // rows fall into groups of 1 transaction, 2 building, 2 level type, 3 level, 2 plan view,
        // 1 3D view and 1 survey point, which gives the seven lines expected at the end.
        for (const vela::DebugMessage& warning : vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
            warningLines.insert(warning.line);
        EXPECT_EQ(c.laterCalls, qx::ModelCalls::failures.CallCount(c.laterCall));
        EXPECT_EQ(untouched, document->ToJson());
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(0, document->GetSetModifiedCallCount());
        for (const UserTransaction::Record& transaction : UserTransaction::GetRecords())
            EXPECT_FALSE(transaction.committed);
    }
    // Each step's check names its own line: the transaction, the building, the level type, the levels, the plan
    // views, the 3D view and the survey point.
    EXPECT_EQ(7u, warningLines.size());
}

// Binary mode keeps line endings as they are in the file, so the comparison is byte for byte. A
// file that can't be opened gives an empty string, so callers should assert that the save
// succeeded first.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The second plan view fails when the building, the levels and one plan view already exist, so the
// rollback has real work to undo. Comparing the saved bytes also covers whatever the file holds
// beyond the elements. It needs saving to be repeatable: a time stamp or random id in the file
// would break this test.
TEST_F(NewTarnDocumentInitializerTest, FailedSetUpSavesAsTheUntouchedDocument)
{
    const qxtest::TemporaryFolder folder;
    const auto path = [&](const char* name) { return folder.Path(name); };
    ASSERT_TRUE(vela::DocumentFile::Save(*vela::Document::CreateProject(), path("untouched.qxp")));
    qx::ModelCalls::failures.Fail(ModelCall::PlanView, 2);
    ASSERT_FALSE(Initialize());
    ASSERT_TRUE(vela::DocumentFile::Save(*document, path("failed.qxp")));
    EXPECT_EQ(ReadFile(folder.Root() / "untouched.qxp"), ReadFile(folder.Root() / "failed.qxp"));
}

// The name managers and elevation views are made without a check on the result. Their failure must
// neither warn nor roll back, so the set-up still commits with those parts left out.
TEST_F(NewTarnDocumentInitializerTest, UntestedStepsDoNotStopTheSetUp)
{
    for (const ModelCall call : {ModelCall::LevelNameManager, ModelCall::GridNameManager, ModelCall::ElevationView})
        qx::ModelCalls::failures.Fail(call);
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(nullptr, qx::LevelNameManager::Get(document.get()));
    EXPECT_EQ((std::vector<std::wstring>{L"Floor 1", L"Floor 2", L"Site", L"3D"}), ViewNames());
    // All four elevations are attempted although the first one already failed.
    EXPECT_EQ(4, qx::ModelCalls::failures.CallCount(ModelCall::ElevationView));
    EXPECT_TRUE(UserTransaction::GetRecords().at(0).committed);
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// The prefix is the state that has to survive copy construction, assignment and self-assignment. A
// lost prefix would show as "Standard levels" instead of "A levels".
TEST_F(NewTarnDocumentInitializerTest, CopiesKeepThePrefix)
{
    const NewTarnProjectDocumentInitializer prefixed(L"A");
    NewTarnProjectDocumentInitializer copied(prefixed);
    NewTarnProjectDocumentInitializer assigned;
    assigned = prefixed;
    // Going through a reference makes the next statement a real self-assignment, after which
    // `assigned` must still hold its prefix.
    NewTarnProjectDocumentInitializer& self = assigned;
    assigned = self;
    EXPECT_NE(nullptr, vela::quick_cast<vela::IDocumentInitializer>(&copied));
    for (NewTarnProjectDocumentInitializer* initializer : {&copied, &assigned})
    {
        // A new project per round keeps the level types at one, which `LevelTypeName` needs to
        // give a name.
        document = vela::Document::CreateProject();
        ASSERT_TRUE(initializer->InitializeDocument(document.get()));
        EXPECT_EQ(L"A levels", LevelTypeName());
    }
}

// The JSON comparison covers the whole document after a save and load. The pattern angle is read
// in addition through the interface, which shows that the loaded pattern's data can be used and
// not just its name.
TEST_F(NewTarnDocumentInitializerTest, NewProjectComesBackWholeFromItsFile)
{
    ASSERT_TRUE(Initialize());
    const qxtest::TemporaryFolder folder;
    const std::wstring path = folder.Path("new.qxp");
    ASSERT_TRUE(vela::DocumentFile::Save(*document, path));
    const auto loaded = vela::DocumentFile::Load(path);
    EXPECT_EQ(document->ToJson(), loaded->ToJson());
    EXPECT_EQ(-45.0,
              vela::IFillPattern::GetFillPatternByName(loaded.get(), L"AR-RROOF")->GetFillPatternData()->GetAngle());
}
} // namespace
