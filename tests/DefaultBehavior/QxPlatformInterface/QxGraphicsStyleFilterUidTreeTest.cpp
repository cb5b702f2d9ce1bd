// The project and family category uid trees that QxGraphicsStyleFilter builds.
#include "QxGraphicsStyleFilter.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "Support/PlatformTest.h"
#include "Support/PrivateAccess.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

// Reaches the filter's private tree operations.
namespace qxtest
{
// A tag type. "type" spells the signature of the private method, and Get, called with a tag
// object, yields the pointer to that method. A change to the method's signature must be repeated
// here, or the instantiation below no longer compiles.
struct ProjectTree
{
    using type = void (QxGraphicsStyleFilter::*)(vela::IDocument*) const;
    // A friend declared only inside a class is invisible to ordinary lookup. It is found through
    // its argument's type, which is why callers pass a ProjectTree object and why three functions
    // can share the name Get.
    friend type Get(ProjectTree);
};
struct FamilyTree
{
    using type = void (QxGraphicsStyleFilter::*)(vela::IDocument*) const;
    friend type Get(FamilyTree);
};
struct RemoveUnmatchedCategories
{
    using type = void (QxGraphicsStyleFilter::*)(vela::IUidTree*) const;
    friend type Get(RemoveUnmatchedCategories);
};
// Access rules are not applied to the arguments of an explicit instantiation, so the private
// method can be named here and nowhere else in the test. The tag ties the pointer to the matching
// Get.
template struct PrivateAccess<ProjectTree, &QxGraphicsStyleFilter::InitCategaryUidTreeForProject>;
template struct PrivateAccess<FamilyTree, &QxGraphicsStyleFilter::InitCategaryUidTreeForFamily>;
template struct PrivateAccess<RemoveUnmatchedCategories, &QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree>;
} // namespace qxtest

// Turns the three private methods into plain static calls. Each call works on a new temporary
// filter, so no member of a filter carries over from one run to the next. What a second run finds
// is what the first left in the document.
class QxGraphicsStyleFilterTestAccess
{
public:
    // The outer parentheses are needed because a function call binds tighter than ".*". Without
    // them the result of Get would be called as a plain function.
    static void Project(vela::IDocument* document) { (QxGraphicsStyleFilter().*Get(qxtest::ProjectTree{}))(document); }
    static void Family(vela::IDocument* document) { (QxGraphicsStyleFilter().*Get(qxtest::FamilyTree{}))(document); }
    static void RemoveUnmatched(vela::IUidTree* tree)
    {
        (QxGraphicsStyleFilter().*Get(qxtest::RemoveUnmatchedCategories{}))(tree);
    }
};

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;
using Access = QxGraphicsStyleFilterTestAccess;
using Lines = std::vector<std::string>;
using Ids = std::vector<vela::UniIdentity>;
using Call = std::pair<vela::UniIdentity, vela::UniIdentity>;

// Start of every warning line from the project run. The tests append the message text, so a
// renamed method has to be renamed here too.
const std::string kProject = "QxGraphicsStyleFilter::InitCategaryUidTreeForProject: ";
const std::string kFamily = "QxGraphicsStyleFilter::InitCategaryUidTreeForFamily: ";

// The stair categories that a project run takes out of the tree and adds again. The order counts:
// the second-run test expects the AddChild calls in this sequence. BICU_NEW_COMBINED_STAIR and
// BICU_NEW_STAIR_BEAM are left out because the removal step does not touch them.
const Ids kRemovedStairs = {V::BICU_COMBINED_STAIR, V::BICU_NEW_STAIR, Q::BICU_STAIR_STEP, Q::BICU_STAIR_PLATFORM,
                            Q::BICU_STAIR_BEAM};

// Takes a snapshot that maps each node to its parent. Two snapshots are equal when the same nodes
// hang under the same parents; the order of the children plays no part.
std::map<vela::UniIdentity, vela::UniIdentity> ParentsOf(const vela::UidTree& tree)
{
    std::map<vela::UniIdentity, vela::UniIdentity> parents;
    for (const auto& node : tree.GetAllUids())
        parents[node] = tree.GetParent(node);
    return parents;
}

// Every test starts with its own project document, and some replace it. Tree() and Root() go
// through the current document on each call, so they follow such a replacement.
class FilterUidTreeTest : public qxtest::PlatformTest
{
protected:
    // Dereferences both the library and the tree, so it must not be called while a test has
    // removed either of them.
    vela::UidTree& Tree() { return *document->GetCategoryLibrary()->GetConcreteUidTree(); }
    const vela::UniIdentity& Root() { return Tree().GetRootUid(); }
    // The AddChild calls received since the given count.
    std::vector<Call> CallsSince(std::size_t count)
    {
        // The record also holds the calls a test makes itself while setting up, so a test notes
        // the size just before the run and passes it here. A count above the current size would
        // put the start behind the end.
        const auto& calls = Tree().GetAddChildCalls();
        return std::vector<Call>(calls.begin() + static_cast<std::ptrdiff_t>(count), calls.end());
    }

    vela::OwnerPtr<vela::Document> document = vela::Document::CreateProject();
};

TEST_F(FilterUidTreeTest, ProjectRunHangsEveryDeclaredChildUnderItsParentAndTheRestUnderTheRoot)
{
    Access::Project(document.get());

    EXPECT_EQ(Lines{}, qxtest::WarningLines());
    const auto& rootChildren = Tree().GetChildren(Root());
    // Stops the test here on a wrong count, since front() and back() of an empty list are
    // undefined.
    ASSERT_EQ(106u, rootChildren.size());
    EXPECT_EQ(V::BICU_WINDOW, rootChildren.front());
    EXPECT_EQ(V::BICU_APROLL, rootChildren.back());
    for (const auto& child : rootChildren)
    {
        // One direction of the check: whatever hangs under the root must be a known category that
        // declares no parent.
        const auto* category = document->GetCategoryLibrary()->GetCategory(child);
        ASSERT_NE(nullptr, category);
        EXPECT_FALSE(category->HasParent()) << vela::StringUtil::ToUtf8(category->GetName());
    }
    // The other direction: each category that declares a parent must sit under exactly that one.
    // The counter shows that the loop did meet such categories.
    std::size_t declared = 0;
    for (const auto* category : document->GetCategoryLibrary()->GetAllCategories())
        if (category->HasParent())
        {
            ++declared;
            EXPECT_EQ(category->GetParentUid(), Tree().GetParent(category->GetUid()))
                << vela::StringUtil::ToUtf8(category->GetName());
        }
    EXPECT_EQ(58u, declared);
    // Root, root children and declared children add up to 165 nodes, which leaves no room for a
    // node that belongs to neither group.
    EXPECT_EQ(1u + 106u + 58u, Tree().GetNodeCount());
    // The order is part of the expectation. The five removed and re-added stairs stand together in
    // the order of kRemovedStairs, between the two that are not removed.
    EXPECT_EQ((Ids{V::BICU_NEW_COMBINED_STAIR, V::BICU_COMBINED_STAIR, V::BICU_NEW_STAIR, Q::BICU_STAIR_STEP,
                   Q::BICU_STAIR_PLATFORM, Q::BICU_STAIR_BEAM, Q::BICU_NEW_STAIR_BEAM}),
              Tree().GetChildren(V::BICU_STAIR));
    EXPECT_EQ(Ids{V::BICU_STRUCTURE_SLOPELINE}, Tree().GetChildren(V::BICU_MODEL_LINE));

    // Repeated root entries are offered once: every identity gets exactly one AddChild.
    const auto& calls = Tree().GetAddChildCalls();
    EXPECT_EQ(107u + 57u + 1u, calls.size());
    // Counts the exact pair of parent and child. A filter that did not look for the entry in the
    // tree first would offer it to the root a second time.
    const auto repeated = std::count(calls.begin(), calls.end(), Call(Root(), Q::BICU_ELEVATOR_WELLHEAD_PROTECTION));
    EXPECT_EQ(1, repeated);
}

TEST_F(FilterUidTreeTest, SecondProjectRunChangesNoParent)
{
    Access::Project(document.get());
    // Has to be a copy, because the second run changes the same tree.
    const auto first = ParentsOf(Tree());
    const std::size_t callsBefore = Tree().GetAddChildCalls().size();

    Access::Project(document.get());

    EXPECT_EQ(first, ParentsOf(Tree()));
    // A second run makes six calls. Root entries are already in the tree and are not offered
    // again. The five stairs were just removed, so they are added anew, and the slope line is once
    // more handed to the model line.
    std::vector<Call> expected;
    for (const auto& stair : kRemovedStairs)
        expected.emplace_back(V::BICU_STAIR, stair);
    expected.emplace_back(V::BICU_MODEL_LINE, V::BICU_STRUCTURE_SLOPELINE);
    EXPECT_EQ(expected, CallsSince(callsBefore));
    EXPECT_EQ(Lines{}, qxtest::WarningLines());
}

// Places entries in unusual spots before the run: a removed stair below a wall, another below that
// stair, one directly under the root, and the slope line below a window that itself sits under the
// sketch.
TEST_F(FilterUidTreeTest, ProjectRunMovesStairsAndSlopeLineButLeavesOtherPlacedEntries)
{
    Tree().AddChild(Root(), V::BICU_STRUCTURE_WALL);
    Tree().AddChild(V::BICU_STRUCTURE_WALL, V::BICU_COMBINED_STAIR);
    // A removed category below another removed one. The step must reach the stair although its
    // parent is taken out as well.
    Tree().AddChild(V::BICU_COMBINED_STAIR, Q::BICU_STAIR_STEP);
    Tree().AddChild(Root(), V::BICU_NEW_STAIR);
    Tree().AddChild(V::BICU_SKETCH, V::BICU_NEW_COMBINED_STAIR);
    Tree().AddChild(V::BICU_SKETCH, V::BICU_WINDOW);
    Tree().AddChild(V::BICU_WINDOW, V::BICU_STRUCTURE_SLOPELINE);
    // Noted after the setup, so that the AddChild calls above are not taken for calls of the run.
    const std::size_t callsBefore = Tree().GetAddChildCalls().size();

    Access::Project(document.get());

    for (const auto& stair : kRemovedStairs)
        EXPECT_EQ(V::BICU_STAIR, Tree().GetParent(stair)) << vela::StringUtil::ToUtf8(stair.GetGuidString());
    // Not among the removed ones: offered to the stair from where it sat, and the platform moves it.
    const auto calls = CallsSince(callsBefore);
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), Call(V::BICU_STAIR, V::BICU_NEW_COMBINED_STAIR)));
    EXPECT_EQ(V::BICU_STAIR, Tree().GetParent(V::BICU_NEW_COMBINED_STAIR));
    EXPECT_EQ(V::BICU_MODEL_LINE, Tree().GetParent(V::BICU_STRUCTURE_SLOPELINE));
    // A root entry found anywhere in the tree stays there.
    EXPECT_EQ(V::BICU_SKETCH, Tree().GetParent(V::BICU_WINDOW));
    // The parent alone would not show whether the window was offered to the root, so the calls are
    // searched too.
    EXPECT_EQ(calls.end(), std::find(calls.begin(), calls.end(), Call(Root(), V::BICU_WINDOW)));
    EXPECT_EQ(Lines{}, qxtest::WarningLines());
}

// Unlike the project run, the family run moves an entry that sits elsewhere: the model line goes
// from the sketch to the root. Of the six entries, the reference plane is already directly under
// the root and gets no call, which leaves five.
TEST_F(FilterUidTreeTest, FamilyRunOffersItsSixToTheRootWhereverTheySit)
{
    // Replaces the fixture's project document, so Tree() and Root() refer to the family from here
    // on.
    document = vela::Document::CreateFamily();
    Tree().AddChild(Root(), V::BICU_REFERENCE_PLANE);
    Tree().AddChild(V::BICU_SKETCH, V::BICU_MODEL_LINE);
    Tree().AddChild(Root(), Q::BICU_STAIR_STEP);
    const std::size_t callsBefore = Tree().GetAddChildCalls().size();

    Access::Family(document.get());

    const vela::UniIdentity root = Root();
    EXPECT_EQ((std::vector<Call>{{root, V::BICU_SKETCH_LINE},
                                 {root, V::BICU_MODEL_LINE},
                                 {root, V::BICU_FAM_CONSTRAINT},
                                 {root, V::BICU_SKETCH_LOCATION_LINE},
                                 {root, V::BICU_REFERENCE_LINE}}),
              CallsSince(callsBefore));
    EXPECT_EQ(root, Tree().GetParent(V::BICU_MODEL_LINE));
    EXPECT_TRUE(Tree().ContainsUid(Q::BICU_STAIR_STEP)); // no removal step
    EXPECT_EQ(Lines{}, qxtest::WarningLines());
}

// The warning names the pointer that was null, which tells the two early exits apart. The document
// must come out unchanged in all four cases.
TEST_F(FilterUidTreeTest, MissingLibraryOrTreeEndsTheRunWithOneWarning)
{
    struct Case
    {
        const char* name;
        bool project;
        bool noLibrary;
        std::string warning;
    } cases[] = {
        {"project, no library", true, true, kProject + "pCategoryLibary==nullptr"},
        {"project, no tree", true, false, kProject + "pUiTree==nullptr"},
        {"family, no library", false, true, kFamily + "pCategoryLibary==nullptr"},
        {"family, no tree", false, false, kFamily + "pUiTree==nullptr"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        document = test.project ? vela::Document::CreateProject() : vela::Document::CreateFamily();
        // The tree is dropped only where the library stays reachable; otherwise the missing
        // library would not be the cause under test.
        if (!test.noLibrary)
            document->GetCategoryLibrary()->SetUidTree(nullptr);
        // Taken after the tree is dropped and before the library is withheld. The failure is
        // switched off again before the second ToJson, so both texts are produced under the same
        // conditions and differ only by what the run did.
        const auto before = document->ToJson();
        qxtest::ClearWarnings();
        document->failures.noCategoryLibrary = test.noLibrary;

        (test.project ? Access::Project : Access::Family)(document.get());

        EXPECT_EQ(Lines{test.warning}, qxtest::WarningLines());
        document->failures.noCategoryLibrary = false;
        EXPECT_EQ(before, document->ToJson());
    }
}

// A default-constructed identity serves as the invalid root. Every entry meant for the root then
// gives one warning, 123 in a project. That is more than the 106 root children of a normal run,
// where a repeated entry is found in the tree and passed over.
TEST_F(FilterUidTreeTest, InvalidRootSkipsEveryRootEntryWithAWarning)
{
    struct Case
    {
        const char* name;
        bool project;
        std::string warning;
        std::size_t count;
    } cases[] = {
        {"project", true, kProject + "parentUid无效", 123},
        {"family", false, kFamily + "parentUid无效", 6},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        document = test.project ? vela::Document::CreateProject() : vela::Document::CreateFamily();
        document->GetCategoryLibrary()->SetUidTree(vela::MakeOwner<vela::UidTree>(vela::UniIdentity()));
        qxtest::ClearWarnings();

        (test.project ? Access::Project : Access::Family)(document.get());

        const auto lines = qxtest::WarningLines();
        // Only the expected line is counted, so other warnings do not fail the test. The cast is
        // there because std::count returns a signed number.
        EXPECT_EQ(test.count, static_cast<std::size_t>(std::count(lines.begin(), lines.end(), test.warning)));
        // Calls with a valid parent are allowed; the search is for a call whose parent is invalid.
        const auto& calls = Tree().GetAddChildCalls();
        EXPECT_EQ(calls.end(),
                  std::find_if(calls.begin(), calls.end(), [](const Call& call) { return !call.first.IsValid(); }));
    }
}

TEST_F(FilterUidTreeTest, RemovalTakesOutOnlyTheFiveStairCategories)
{
    for (const auto& stair : kRemovedStairs)
        Tree().AddChild(Root(), stair);
    // Two neighbours of the removed categories. They must remain, in the order in which they were
    // added.
    Tree().AddChild(Root(), V::BICU_NEW_COMBINED_STAIR);
    Tree().AddChild(Root(), Q::BICU_NEW_STAIR_BEAM);

    Access::RemoveUnmatched(&Tree());

    EXPECT_EQ((Ids{V::BICU_NEW_COMBINED_STAIR, Q::BICU_NEW_STAIR_BEAM}), Tree().GetChildren(Root()));
    EXPECT_EQ(Lines{}, qxtest::WarningLines());

    // No warning had been logged up to here, so the single line expected below comes from the null
    // tree.
    Access::RemoveUnmatched(nullptr);
    EXPECT_EQ(Lines{"QxGraphicsStyleFilter::RemoveUnmatchedCategoriesFromUidTree: pUiTree为空r"},
              qxtest::WarningLines());
}

TEST_F(FilterUidTreeTest, ProjectRunEndsByBuildingTheGlobalTree)
{
    // With this clone mode, building the global tree logs a warning under its own method name.
    // That warning is the sign that the project run got as far as asking for the global tree.
    Tree().SetCloneMode(vela::UidTree::CloneMode::NoBehavior);
    Access::Project(document.get());
    EXPECT_EQ(Lines{"qx::ICategoryCompositionUtils::GetGlobalUidTree: pUidTreeColneBehavior为空"},
              qxtest::WarningLines());
}
} // namespace
