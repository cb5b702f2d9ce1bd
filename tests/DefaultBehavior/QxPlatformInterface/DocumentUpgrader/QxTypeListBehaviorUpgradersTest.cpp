// The door-window, masonry-wall and shear-wall upgraders: behaviours under the key, the repair of bodies, warnings.
#include "Support/PlatformTest.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "QxStructure/QxStructureWallTypeListBehavior.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/GraphicsBRepBody.h"
#include "VelaModel/Instance.h"
#include "VelaModel/Regenerator.h"
#include "VelaModel/UnknownExternalData.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;
using vela::ElementId;
using vela::Instance;
using vela::Vector3d;

// HeldUnderKey looks here for the behaviour; the upgraders must store it under exactly this string
// for the tests to find it.
const std::wstring Key = L"TypeGetAndSwitchExternalDataId";
// These three are the names that open a warning line, as in "name: message". They differ from the
// registered upgrader names that RunUpgrader looks for.
const char* const DoorOrWindow = "DoorOrWindowPropertyPaletteBehaviorDocUpgrade";
const char* const MasonryWall = "MasonryWallPropertyPaletteBehaviorDocUpgrade";
const char* const ShearWall = "WallPropertyPaletteBehaviorDocUpgrade";

/// Runs the routine of the registered upgrader whose name is given, as the upgrade manager would.
void RunUpgrader(const std::wstring& name, void* document)
{
    // The first match runs and leaves the function, so FAIL is reached only when no name matched.
    // FAIL itself returns without a value, which ties this function to a void result.
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetName() == name)
            return upgrader->Run(document);
    FAIL() << "no upgrader of that name";
}
// This and the two wrappers below share one signature, so tests can put them in a list and loop
// over them; void* also lets nullptr through for the null-document test.
void RunDoorOrWindow(void* document)
{
    RunUpgrader(L"DoorOrWindowDocUpgrade20200831", document);
}
void RunMasonryWall(void* document)
{
    RunUpgrader(L"MasonryWallDocUpgrade20200815", document);
}
void RunShearWall(void* document)
{
    RunUpgrader(L"WallDocUpgrade20200815", document);
}

/// The text of the library's source line that a warning names, so that a test can see the check it came from.
std::string SourceLineOf(const vela::DebugMessage& warning)
{
    // Only the last path component is compared, so warning.file has to be a bare file name, and
    // the search goes down through the whole source tree.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QX_LIBRARY_SOURCE_DIR))
        if (entry.path().filename() == warning.file)
        {
            std::ifstream source(entry.path());
            std::string line;
            for (int number = 1; number <= warning.line && std::getline(source, line); ++number)
                ;
            return line;
        }
    return "(no source file " + warning.file + ")";
}

/// Every recorded warning names a line of the routine's own file: the check that raises its message, or, for a
/// check of the walk the routines share, the place where the routine hands its checks over.
void ExpectEachWarningNamesItsCheck()
{
    for (const vela::DebugMessage& warning : vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
    {
        // The source line is read as plain bytes while the message is wide text with Chinese
        // characters; both must be UTF-8 for the search to match.
        const std::string message = vela::StringUtil::ToUtf8(warning.message);
        const std::string line = SourceLineOf(warning);
        // Either form will do: the message as a wide literal, such as L"pRegenerator为空", or
        // DebugWarner with the routine's name as its first argument. The text SourceLineOf gives
        // for a file it can't find has neither, so a wrong file name fails here.
        EXPECT_TRUE(line.find("L\"" + message + "\"") != std::string::npos ||
                    line.find("DebugWarner(\"" + warning.function) != std::string::npos)
            << message << " at " << warning.file << ':' << warning.line;
        // Holds even if the line matched above: a location inside a file with this in its name
        // would not say which routine was running.
        EXPECT_EQ(std::string::npos, warning.file.find("QxTypeListBehaviorUpgrade")) << message;
    }
}

// Other is kept apart from None so that a test can tell foreign data left in place from a key that
// holds nothing.
enum class Held
{
    None,
    DoorWindow,
    Wall,
    Other,
};

// The element must be an instance whose external-data component can be reached, as neither is
// checked. A test that has injected the failure hiding that component clears it before calling
// this.
Held HeldUnderKey(const vela::IElement* element)
{
    const auto* instance = vela::quick_cast<vela::IInstance>(element);
    const vela::IExternalData* data = instance->GetExternalDataComponent()->GetExternalData(Key);
    if (!data)
        return Held::None;
    if (dynamic_cast<const qx::QxDoorOrWindowTypeListBehavior*>(data))
        return Held::DoorWindow;
    if (dynamic_cast<const qx::QxStructureWallTypeListBehavior*>(data))
        return Held::Wall;
    return Held::Other;
}

// The tests work on the inherited document, and the table test replaces it for each row; the
// helpers therefore read it anew at each call.
class TypeListUpgradersTest : public qxtest::ProjectDocumentTest
{
protected:
    // Leaving out the host gives an instance without one, which for doors and windows means
    // flagged but not regenerated.
    Instance* Add(const vela::UniIdentity& category, const std::wstring& name, ElementId host = ElementId::InvalidID)
    {
        auto owner = vela::MakeOwner<Instance>(category, name);
        // Taken before the owner is moved into the document. From then on the document owns the
        // instance, and the returned pointer is good only while the element stays in it.
        Instance* instance = owner.get();
        instance->SetHostElementId(host);
        // The shift from the origin makes a misplaced body visible: the table test maps the body's
        // origin and expects (500, 0, 0).
        instance->GetPositionBehavior()->SetTransformMatrix(vela::Matrix4d::Translation(Vector3d(500, 0, 0)));
        document->AddElement(std::move(owner));
        return instance;
    }
    // The third component of the size is the height: a type of (900, 200, 2100) gives a body whose
    // GetHeight is 2100.
    ElementId AddType(const vela::UniIdentity& category, const Vector3d& size)
    {
        return document->AddElement(vela::MakeOwner<vela::ElementType>(category, L"类型", size));
    }
    static bool NeedsRegeneration(const Instance* instance)
    {
        return instance->GetGeometryRelationComponent()->GetRegenerationState()->GetNeedsRegeneration();
    }
    // Null means that the shape holds no body. The components on the way are not checked, so
    // injected failures must be cleared first.
    static const vela::IGraphicsBRepBody* Body(const Instance* instance)
    {
        return instance->GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape()->GetBody();
    }
    // One inner list for each call of the regenerator, holding the ids passed in that call.
    std::vector<std::vector<ElementId>> RegenerationCalls() const
    {
        return document->FindPart<vela::Regenerator>()->GetCalls();
    }
};

TEST_F(TypeListUpgradersTest, DoorsAndWindowsByTheirSetUp)
{
    struct Case
    {
        const char* name;
        const vela::UniIdentity* category;
        // Runs after the hosted, typed opening has been built, so a row states only how it departs
        // from that.
        std::function<void(vela::Document&, Instance&)> setUp;
        std::vector<std::string> warnings;
        Held held;
        // The state after the run, not whether the flag was ever set: a regeneration that builds
        // the body leaves it false, as in the first two rows.
        bool flagged;
        bool regenerated; ///< with a list of exactly the instance's own id
        bool bodyAfter;
    };
    const auto noChange = [](vela::Document&, Instance&) {};
    const std::string w = std::string(DoorOrWindow) + ": ";
    // Read together, the rows show how far the routine gets before it stops. Without the
    // external-data component nothing is done; without a geometry component the behaviour is
    // already in place. Without a regenerator the flag is already set, so flagging comes before
    // that lookup. A missing or unsuitable host gives the same flag with no regeneration, but also
    // no warning.
    const Case cases[] = {
        {"hosted door without body", &V::BICU_NEW_DOOR, noChange, {}, Held::DoorWindow, false, true, true},
        {"hosted window without body", &V::BICU_NEW_WINDOW, noChange, {}, Held::DoorWindow, false, true, true},
        {"body present",
         &V::BICU_NEW_DOOR,
         [](vela::Document&, Instance& i)
         {
             // A unit box has height 1 where the type would give 2100, so the old body can be told
             // from a rebuilt one.
             i.GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape()->SetBody(
                 vela::GraphicsBRepBody::Box(Vector3d(1, 1, 1), vela::Matrix4d()));
         },
         {},
         Held::DoorWindow,
         false,
         false,
         true},
        {"no external-data component",
         &V::BICU_NEW_DOOR,
         [](vela::Document&, Instance& i) { i.failures.noExternalDataComponent = true; },
         {w + "pExternalDataComponent为空"},
         Held::None,
         false,
         false,
         false},
        {"no geometry component",
         &V::BICU_NEW_WINDOW,
         [](vela::Document&, Instance& i) { i.failures.noGeometryRelationComponent = true; },
         {w + "pGeometryRelationComponent为空"},
         Held::DoorWindow,
         false,
         false,
         false},
        {"no shape component",
         &V::BICU_NEW_DOOR,
         [](vela::Document&, Instance& i) { i.GetGeometryRelationComponent()->failures.noShapeComponent = true; },
         {w + "无效的指针"},
         Held::DoorWindow,
         false,
         false,
         false},
        {"no regeneration state",
         &V::BICU_NEW_DOOR,
         [](vela::Document&, Instance& i) { i.GetGeometryRelationComponent()->failures.noRegenerationState = true; },
         {w + "无效的指针"},
         Held::DoorWindow,
         false,
         false,
         false},
        {"no regenerator",
         &V::BICU_NEW_WINDOW,
         [](vela::Document& d, Instance&) { d.failures.noRegenerator = true; },
         {w + "pRegenerator为空"},
         Held::DoorWindow,
         true,
         false,
         false},
        {"host missing",
         &V::BICU_NEW_DOOR,
         [](vela::Document& d, Instance& i)
         {
             // Adding a wall and deleting it yields an id that was once real but now finds no
             // element, unlike InvalidID in the next row.
             const ElementId gone = d.AddElement(vela::MakeOwner<Instance>(Q::BICU_MASONRY_WALL));
             d.DeleteElement(gone);
             i.SetHostElementId(gone);
         },
         {},
         Held::DoorWindow,
         true,
         false,
         false},
        {"no host",
         &V::BICU_NEW_WINDOW,
         [](vela::Document&, Instance& i) { i.SetHostElementId(ElementId::InvalidID); },
         {},
         Held::DoorWindow,
         true,
         false,
         false},
        {"host no instance",
         &V::BICU_NEW_DOOR,
         [](vela::Document& d, Instance& i)
         { i.SetHostElementId(d.AddElement(vela::MakeOwner<vela::Element>(Q::BICU_MASONRY_WALL))); },
         {},
         Held::DoorWindow,
         true,
         false,
         false},
        {"other data under the key",
         &V::BICU_NEW_DOOR,
         [](vela::Document&, Instance& i)
         {
             // Data already under the key is not overwritten, yet the missing body is still
             // repaired: the two steps don't depend on each other.
             i.GetExternalDataComponent()->SetExternalData(
                 Key, vela::OwnerPtr<vela::IExternalData>(new vela::UnknownExternalData("x::Old", {{"a", 1}})));
         },
         {},
         Held::Other,
         false,
         true,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new document for each row, because some rows break the document itself and the
        // regenerator's calls are compared as a whole.
        document = vela::Document::CreateProject();
        qxtest::ClearWarnings();
        const ElementId wall = Add(Q::BICU_MASONRY_WALL, L"墙")->GetElementId();
        Instance* opening = Add(*c.category, L"洞口", wall);
        // The body is built from the type's size; an opening without a type would be regenerated
        // and still have no body.
        opening->SetTypeId(AddType(*c.category, Vector3d(900, 200, 2100)));
        c.setUp(*document, *opening);
        // A body at the end without a regeneration must have been there from the start. For "body
        // present" this is true && !false, so true; for "hosted door without body" it is true &&
        // !true, so false.
        const bool hadBody = c.bodyAfter && !c.regenerated;
        // After it in the list, and with a body, so that it adds no call of its own: the walk must reach it.
        Instance* later = Add(*c.category, L"后一洞口", wall);
        later->GetGeometryRelationComponent()->GetShapeComponent()->GetGraphicsElementShape()->SetBody(
            vela::GraphicsBRepBody::Box(Vector3d(1, 1, 1), vela::Matrix4d()));

        RunDoorOrWindow(document.get());

        EXPECT_EQ(c.warnings, qxtest::WarningLines());
        ExpectEachWarningNamesItsCheck();
        EXPECT_EQ(Held::DoorWindow, HeldUnderKey(later));
        // The injected failures hide the very components that the checks below read through. This
        // line has to come before the next, which goes through the geometry component.
        opening->failures = {};
        opening->GetGeometryRelationComponent()->failures = {};
        EXPECT_EQ(c.held, HeldUnderKey(opening));
        EXPECT_EQ(c.flagged, NeedsRegeneration(opening));
        EXPECT_EQ(c.bodyAfter, Body(opening) != nullptr);
        if (c.regenerated)
        {
            // Outer braces for the calls, inner for the ids: one call with one id, so the later
            // opening was not passed along.
            EXPECT_EQ(std::vector<std::vector<ElementId>>{{opening->GetElementId()}}, RegenerationCalls());
            EXPECT_EQ(Vector3d(500, 0, 0), Body(opening)->GetTransform().TransformPoint(Vector3d()));
            EXPECT_EQ(2100, Body(opening)->GetHeight());
        }
        else
            EXPECT_TRUE(RegenerationCalls().empty());
        if (hadBody)
        {
            EXPECT_EQ(1, Body(opening)->GetHeight());
        }
        if (c.held == Held::DoorWindow)
        {
            const auto* behavior = dynamic_cast<qx::QxDoorOrWindowTypeListBehavior*>(
                opening->GetExternalDataComponent()->GetExternalData(Key));
            // The cast turns the instance pointer into its interface base, so that both sides
            // compare as pointers to the same type.
            EXPECT_EQ(static_cast<vela::IElement*>(opening), behavior->GetOwnerElement());
        }
    }
}

// Both checks raise the same text, so only the recorded line can show which of them failed.
TEST_F(TypeListUpgradersTest, TheTwoInvalidPointerWarningsNameTheirOwnChecks)
{
    Instance* withoutShape = Add(V::BICU_NEW_DOOR, L"门");
    withoutShape->GetGeometryRelationComponent()->failures.noShapeComponent = true;
    Instance* withoutState = Add(V::BICU_NEW_DOOR, L"门");
    withoutState->GetGeometryRelationComponent()->failures.noRegenerationState = true;

    RunDoorOrWindow(document.get());

    const std::string invalid = std::string(DoorOrWindow) + ": 无效的指针";
    // An assertion and not an expectation, since the code below indexes the first two warnings and
    // must not run with fewer.
    ASSERT_EQ((std::vector<std::string>{invalid, invalid}), qxtest::WarningLines());
    const auto& warnings = vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    EXPECT_EQ("QxDoorOrWindowDocumentUpgrader.cpp", warnings[0].file);
    EXPECT_EQ(warnings[0].file, warnings[1].file);
    EXPECT_NE(warnings[0].line, warnings[1].line);
    ExpectEachWarningNamesItsCheck();
}

// The entries are laid out so that the good window comes after the bad ones: it gets its behaviour
// only if the walk goes on past each of them.
TEST_F(TypeListUpgradersTest, MissingEntriesWarnAndTheRestAreUpgraded)
{
    document->AddEmptyElementSlot(V::BICU_NEW_DOOR);
    Instance* withoutInformation = Add(V::BICU_NEW_DOOR, L"门");
    withoutInformation->DropBasicInformation();
    // A type shares the category of its doors but is no instance; it must be passed over without a
    // warning, so it adds nothing to the expected list.
    AddType(V::BICU_NEW_DOOR, Vector3d(1, 1, 1));
    Instance* window = Add(V::BICU_NEW_WINDOW, L"窗");
    document->AddEmptyElementSlot(Q::BICU_MASONRY_WALL);
    Instance* wallWithoutInformation = Add(Q::BICU_MASONRY_WALL, L"墙");
    wallWithoutInformation->DropBasicInformation();

    RunDoorOrWindow(document.get());
    RunMasonryWall(document.get());

    const std::string doorWarning = std::string(DoorOrWindow) + ": pElement为空。";
    // The empty door slot and the door without basic information give one line each. Of the two
    // masonry entries only the empty slot warns, which makes three.
    EXPECT_EQ((std::vector<std::string>{doorWarning, doorWarning, std::string(MasonryWall) + ": pElement为空。"}),
              qxtest::WarningLines());
    EXPECT_EQ(Held::None, HeldUnderKey(withoutInformation));
    EXPECT_EQ(Held::DoorWindow, HeldUnderKey(window));
    EXPECT_EQ(Held::Wall, HeldUnderKey(wallWithoutInformation)) << "the wall upgraders do not ask for it";
}

TEST_F(TypeListUpgradersTest, NullDocumentWarnsAndEnds)
{
    const struct
    {
        void (*run)(void*);
        const char* routine;
        const char* file;
    } routines[] = {
        {RunDoorOrWindow, DoorOrWindow, "QxDoorOrWindowDocumentUpgrader.cpp"},
        {RunMasonryWall, MasonryWall, "QxMasonryWallDocumentUpgrader.cpp"},
        {RunShearWall, ShearWall, "QxStructWallDocumentUpgrader.cpp"},
    };
    for (const auto& r : routines)
    {
        SCOPED_TRACE(r.routine);
        // Warnings pile up across routines otherwise, and front() below would still name the file
        // of the first one.
        qxtest::ClearWarnings();
        r.run(nullptr);
        EXPECT_EQ(std::vector<std::string>{std::string(r.routine) + ": pDoc为空。"}, qxtest::WarningLines());
        EXPECT_EQ(r.file, vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().front().file);
        ExpectEachWarningNamesItsCheck();
    }
}

TEST_F(TypeListUpgradersTest, FamilyDocumentsAndDocumentsWithoutTheCategoriesStayAsTheyWere)
{
    vela::OwnerPtr<vela::Document> family = vela::Document::CreateFamily();
    for (vela::Document* target : {family.get(), document.get()})
    {
        const vela::UniIdentity& otherCategory = V::BICU_STRUCTURE_FLOOR;
        // Each document leaves one thing to stop the upgraders: the family has matching
        // categories, so only its kind can; the project is of the right kind, so only the category
        // can.
        target->AddElement(vela::MakeOwner<Instance>(target == family.get() ? V::BICU_NEW_DOOR : otherCategory));
        if (target == family.get())
            target->AddElement(vela::MakeOwner<Instance>(Q::BICU_SHEAR_WALL));
        const nlohmann::json before = target->ToJson();
        for (auto run : {RunDoorOrWindow, RunMasonryWall, RunShearWall})
            run(target);
        EXPECT_EQ(before, target->ToJson());
    }
    EXPECT_TRUE(qxtest::WarningLines().empty());
    // This reads the project document's regenerator; for the family the JSON comparison above is
    // the check.
    EXPECT_TRUE(RegenerationCalls().empty());
}

TEST_F(TypeListUpgradersTest, EachWallUpgraderKeepsToItsWallsAndLeavesGeometryAlone)
{
    Instance* masonry = Add(Q::BICU_MASONRY_WALL, L"砌体墙");
    Instance* shear = Add(Q::BICU_SHEAR_WALL, L"剪力墙");
    // Hosted and without a body, so the door routine would have worked on it; the wall routines
    // must leave it without behaviour, flag or regeneration.
    Instance* door = Add(V::BICU_NEW_DOOR, L"门", masonry->GetElementId());

    RunMasonryWall(document.get());
    EXPECT_EQ(Held::Wall, HeldUnderKey(masonry));
    EXPECT_EQ(Held::None, HeldUnderKey(shear));

    // The behaviour from the first run is swapped for foreign data as a marker. If the shear-wall
    // run wrote to the masonry wall, the marker would be gone and Held::Other below would fail.
    masonry->GetExternalDataComponent()->SetExternalData(
        Key, vela::OwnerPtr<vela::IExternalData>(new vela::UnknownExternalData("x::Old", nullptr)));
    RunShearWall(document.get());
    EXPECT_EQ(Held::Other, HeldUnderKey(masonry));
    EXPECT_EQ(Held::Wall, HeldUnderKey(shear));

    EXPECT_EQ(Held::None, HeldUnderKey(door));
    for (const Instance* untouched : {masonry, shear, door})
        EXPECT_FALSE(NeedsRegeneration(untouched));
    EXPECT_TRUE(RegenerationCalls().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

TEST_F(TypeListUpgradersTest, SecondRunAddsNoSecondBehaviourAndOnlyRepairsWhatStillLacksABody)
{
    Instance* wall = Add(Q::BICU_SHEAR_WALL, L"墙");
    Instance* hosted = Add(V::BICU_NEW_DOOR, L"门", wall->GetElementId());
    hosted->SetTypeId(AddType(V::BICU_NEW_DOOR, Vector3d(900, 200, 2100)));
    // Hosted, so it is regenerated, but with no type set, so no body comes of it.
    Instance* untyped = Add(V::BICU_NEW_WINDOW, L"窗", wall->GetElementId());
    for (auto run : {RunDoorOrWindow, RunShearWall})
        run(document.get());
    // Keeping the pointers lets the second run be judged by identity: an equal but newly made
    // behaviour would fail the comparison.
    const vela::IExternalData* doorBehavior = hosted->GetExternalDataComponent()->GetExternalData(Key);
    const vela::IExternalData* wallBehavior = wall->GetExternalDataComponent()->GetExternalData(Key);

    for (auto run : {RunDoorOrWindow, RunShearWall})
        run(document.get());

    EXPECT_EQ(doorBehavior, hosted->GetExternalDataComponent()->GetExternalData(Key));
    EXPECT_EQ(wallBehavior, wall->GetExternalDataComponent()->GetExternalData(Key));
    // Nothing may be added under another key either, so the full list of keys is compared.
    EXPECT_EQ(std::vector<std::wstring>{Key}, hosted->GetExternalDataComponent()->GetExternalDataKeys());
    // The window has no type to build a body from, so each run flags and regenerates it again.
    EXPECT_EQ((std::vector<std::vector<ElementId>>{
                  {hosted->GetElementId()}, {untyped->GetElementId()}, {untyped->GetElementId()}}),
              RegenerationCalls());
    // The flag goes only once a body has been built, so it outlasts both regenerations here.
    EXPECT_TRUE(NeedsRegeneration(untyped));
}

TEST_F(TypeListUpgradersTest, SavedAndReopenedKeepsBehavioursBodiesAndFlags)
{
    Instance* wall = Add(Q::BICU_MASONRY_WALL, L"墙");
    // Ids are kept instead of pointers because the same elements are looked up again in the
    // reopened document, where they are different objects.
    const ElementId hosted = Add(V::BICU_NEW_DOOR, L"门", wall->GetElementId())->GetElementId();
    dynamic_cast<Instance*>(document->GetElement(hosted))->SetTypeId(AddType(V::BICU_NEW_DOOR, Vector3d(9, 2, 21)));
    // Without a host it is flagged but never regenerated, which gives the test a flag that has to
    // survive saving.
    const ElementId unhosted = Add(V::BICU_NEW_WINDOW, L"窗")->GetElementId();
    for (auto run : {RunDoorOrWindow, RunMasonryWall})
        run(document.get());

    vela::Document reopened(vela::DocumentKind::Project);
    // The reopened document is filled from the JSON alone and no upgrader runs on it, so what is
    // found below was saved.
    reopened.FromJson(document->ToJson());

    const auto* door = dynamic_cast<const Instance*>(reopened.GetElement(hosted));
    const auto* window = dynamic_cast<const Instance*>(reopened.GetElement(unhosted));
    EXPECT_EQ(Held::DoorWindow, HeldUnderKey(door));
    EXPECT_EQ(Held::DoorWindow, HeldUnderKey(window));
    EXPECT_EQ(Held::Wall, HeldUnderKey(reopened.GetElement(wall->GetElementId())));
    // The owner must be the door in the reopened document; a link back to the first document's
    // door would be a different pointer.
    EXPECT_EQ(door, door->GetExternalDataComponent()->GetExternalData(Key)->GetOwnerElement());
    // Stops the test here if the body was lost, as the next line reads its height.
    ASSERT_NE(nullptr, Body(door));
    EXPECT_EQ(21, Body(door)->GetHeight());
    EXPECT_FALSE(NeedsRegeneration(door));
    EXPECT_EQ(nullptr, Body(window));
    EXPECT_TRUE(NeedsRegeneration(window));
    // Writing the reopened document out again must give the same JSON, which also covers what the
    // single checks above do not look at.
    EXPECT_EQ(document->ToJson(), reopened.ToJson());
}
} // namespace
