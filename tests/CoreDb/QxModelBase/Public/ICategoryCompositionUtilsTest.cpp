// Category composition: parent categories, composition depth, cycles, and the global uid tree.
#include "QxModelBase/Public/ICategoryCompositionUtils.h"

#include "Support/PlatformTest.h"

#include <functional>
#include <map>

namespace
{
using Lines = std::vector<std::string>;
using ParentMap = std::map<vela::UniIdentity, vela::UniIdentity>;

// These prefixes must match the start of the logged lines exactly, because WarningsOf sorts lines
// by them and the expected texts are built from them.
const std::string kParent = "qx::ICategoryCompositionUtils::GetParentCategory: ";
const std::string kDepth = "qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness: ";
const std::string kGlobal = "qx::ICategoryCompositionUtils::GetGlobalUidTree: ";

// The identity depends on the name alone, so a test can write Id("Self") twice, as category and as
// its own parent, and mean the same one.
vela::UniIdentity Id(const char* name)
{
    return vela::UniIdentity(vela::GuidUtils::FromName(name));
}

// The parent of every node but the root.
ParentMap ParentsOf(const vela::IUidTree& tree)
{
    // The cast is to a reference, so a tree of another type throws std::bad_cast and fails the
    // test instead of passing as an empty map.
    const auto& concrete = dynamic_cast<const vela::UidTree&>(tree);
    ParentMap parents;
    for (const auto& node : concrete.GetAllUids())
        parents[node] = concrete.GetParent(node);
    return parents;
}

// The warning lines of one function, or of every function but that one.
Lines WarningsOf(const std::string& prefix, bool keep = true)
{
    Lines kept;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test. Comparing the result with keep turns it round: with false, the lines
    // without the prefix are kept, still in the order logged.
    for (const auto& line : qxtest::WarningLines())
        if ((line.rfind(prefix, 0) == 0) == keep)
            kept.push_back(line);
    return kept;
}

// An empty project document whose library the test fills.
class CompositionTest : public qxtest::PlatformTest
{
protected:
    // Returns the pointer the library gives for the uid, which is what the tests later compare
    // with the result of GetParentCategory.
    const vela::ICategory* Add(const vela::UniIdentity& uid)
    {
        library.InsertCategory(vela::MakeOwner<vela::Category>(uid, L"c"));
        return library.GetCategory(uid);
    }
    // The parent is only a declared uid. It may be inserted later, as in the tests that add
    // children first, or not at all, as with missing.
    const vela::ICategory* Add(const vela::UniIdentity& uid, const vela::UniIdentity& parent)
    {
        library.InsertCategory(vela::MakeOwner<vela::Category>(uid, L"c", parent));
        return library.GetCategory(uid);
    }
    // The tree is fetched at each call, so this follows a SetUidTree made by a test. It must not
    // be called while the library has no tree, since the pointer is dereferenced.
    vela::UidTree& Tree() { return *library.GetConcreteUidTree(); }

    // The document must be declared before library: members are initialised in declaration order,
    // and the reference is bound to what the document returns.
    vela::Document document{vela::DocumentKind::Project};
    vela::CategoryLibrary& library = *document.GetCategoryLibrary();
    vela::UniIdentity root = vela::CategoryLibrary::DefaultRootUid();
    // No test inserts a category for missing, so it serves as a parent uid that the library cannot
    // resolve.
    vela::UniIdentity a = Id("A"), b = Id("B"), c = Id("C"), missing = Id("Missing");
};

// The tree is built to contradict the declared parents: it holds root, c, a from the top down,
// while the categories declare a, b, c. Going by the tree would give c a depth of 1 and a a depth
// of 2; the expected depths are 3 and 1.
TEST_F(CompositionTest, DepthFollowsDeclaredParentsWhateverTheTreeHolds)
{
    const auto* categoryA = Add(a);
    const auto* categoryB = Add(b, a);
    const auto* categoryC = Add(c, b);
    const auto* orphan = Add(Id("Orphan"), missing);
    Tree().AddChild(root, c);
    Tree().AddChild(c, a);

    // Depth counts from 1 for a category without a parent. A null category gives -1, so the
    // orphan, whose parent resolves to null, gets -1 + 1 = 0 and the same warning as the null
    // category.
    struct Case
    {
        const char* name;
        vela::IDocument* document;
        const vela::ICategory* category;
        int depth;
        Lines warnings;
    } cases[] = {
        {"without parent", &document, categoryA, 1, {}},
        {"child", &document, categoryB, 2, {}},
        {"grandchild", &document, categoryC, 3, {}},
        {"parent without category", &document, orphan, 0, {kDepth + "theCategory为空"}},
        {"null category", &document, nullptr, -1, {kDepth + "theCategory为空"}},
        {"null document", nullptr, categoryB, -1, {kDepth + "pDoc为空"}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Warnings pile up from call to call, so they are cleared for each case. The whole list is
        // then compared, which also proves that the cases with an empty list log nothing.
        qxtest::ClearWarnings();
        EXPECT_EQ(test.depth,
                  qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness(test.document, test.category));
        EXPECT_EQ(test.warnings, qxtest::WarningLines());
    }
}

// Parents are compared as pointers, so the result has to be the library's own object and not an
// equal copy. An absent or unresolved parent gives null without a warning; only null arguments are
// reported.
TEST_F(CompositionTest, ParentCategoryIsWhatTheLibraryHasForTheParentUid)
{
    const auto* categoryA = Add(a);
    const auto* categoryB = Add(b, a);
    const auto* orphan = Add(Id("Orphan"), missing);

    struct Case
    {
        const char* name;
        vela::IDocument* document;
        const vela::ICategory* category;
        const vela::ICategory* parent;
        Lines warnings;
    } cases[] = {
        {"child", &document, categoryB, categoryA, {}},
        {"without parent", &document, categoryA, nullptr, {}},
        {"parent without category", &document, orphan, nullptr, {}},
        {"null category", &document, nullptr, nullptr, {kParent + "theCategory为空"}},
        {"null document", nullptr, categoryB, nullptr, {kParent + "pDoc为空"}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        qxtest::ClearWarnings();
        EXPECT_EQ(test.parent, qx::ICategoryCompositionUtils::GetParentCategory(test.document, test.category));
        EXPECT_EQ(test.warnings, qxtest::WarningLines());
    }
}

TEST_F(CompositionTest, LessByCompositionDeepnessComparesParentDepths)
{
    Add(a);
    Add(b, a);
    const qx::LessByCompositionDeepness less(&document);
    // The groups' second members are left empty, since the order rests on the depth of the parent
    // uid alone: 1 for a, 2 for b and -1 for missing.
    const qx::CategoryParentGroup groupA{a, {}}, groupB{b, {}}, groupMissing{missing, {}};
    EXPECT_TRUE(less(groupA, groupB));
    EXPECT_FALSE(less(groupB, groupA));
    // A group must not be less than itself, because sorting needs a strict weak ordering.
    EXPECT_FALSE(less(groupA, groupA));
    EXPECT_TRUE(less(groupMissing, groupA)); // -1, with the depth's warning
    EXPECT_EQ(Lines{kDepth + "theCategory为空"}, qxtest::WarningLines());
}

TEST_F(CompositionTest, ParentCycleGivesMinusOneAndEnds)
{
    const auto* categoryA = Add(a, b);
    Add(b, a);
    // This category is not in the cycle but leads into it: c, a, b, a. A check that only watched
    // for a return to the starting category would never end here.
    const auto* categoryC = Add(c, a);
    const auto* self = Add(Id("Self"), Id("Self"));

    for (const auto* category : {categoryA, categoryC, self})
    {
        qxtest::ClearWarnings();
        // The result is -1 for a cycle of two, a path into it and a category that is its own
        // parent, whatever number of steps was taken before the cycle was noticed.
        EXPECT_EQ(-1, qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness(&document, category));
        EXPECT_EQ(Lines{kDepth + "父类别成环"}, qxtest::WarningLines());
    }

    qxtest::ClearWarnings();
    const auto global = qx::ICategoryCompositionUtils::GetGlobalUidTree(&document);
    ASSERT_TRUE(global);
    // A cycle does not cost the caller the tree: one is still returned, and it contains all four
    // categories.
    for (const auto& uid : {a, b, c, Id("Self")})
        EXPECT_TRUE(global->ContainsUid(uid));
    // How often the depth is computed is left open. The expected list gets as many copies as there
    // are lines, so this checks only that each of them is the cycle text.
    EXPECT_EQ(Lines(WarningsOf(kDepth).size(), kDepth + "父类别成环"), WarningsOf(kDepth));
    EXPECT_EQ(Lines(3, kGlobal + "已经存在子类别"), WarningsOf(kDepth, false));
}

TEST_F(CompositionTest, WithoutLibraryNothingCrashes)
{
    const auto* categoryA = Add(a);
    const auto* categoryB = Add(b, a);
    // The categories are added beforehand and their pointers are kept, so the calls below can
    // still be given real categories while the document yields no library.
    document.failures.noCategoryLibrary = true;

    EXPECT_EQ(nullptr, qx::ICategoryCompositionUtils::GetParentCategory(&document, categoryB));
    EXPECT_EQ(Lines{kParent + "pCategoryLibrary为空"}, qxtest::WarningLines());
    qxtest::ClearWarnings();
    // Having no parent, this category needs no library, so it keeps its depth of 1 and adds
    // nothing to the warnings.
    EXPECT_EQ(1, qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness(&document, categoryA));
    EXPECT_EQ(0, qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness(&document, categoryB));
    // Both lines come from the call for categoryB. The depth asks GetParentCategory, which warns
    // about the library and returns null; the null parent then gives the second warning and -1,
    // hence the depth of 0.
    EXPECT_EQ((Lines{kParent + "pCategoryLibrary为空", kDepth + "theCategory为空"}), qxtest::WarningLines());
    qxtest::ClearWarnings();
    EXPECT_FALSE(qx::ICategoryCompositionUtils::GetGlobalUidTree(&document));
    EXPECT_EQ(Lines{kGlobal + "pCategoryLibrary为空"}, qxtest::WarningLines());
}

TEST_F(CompositionTest, GlobalTreeFailuresGiveNothing)
{
    Add(a);
    Add(b, a);
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        vela::IDocument* document;
        // The last two cases share a text because a clone that is not a uid tree and no clone at
        // all both leave the function without a new tree.
        std::string warning;
    } cases[] = {
        {"null document", [] {}, nullptr, kGlobal + "pDoc为空"},
        {"no uid tree", [this] { library.SetUidTree(nullptr); }, &document, kGlobal + "pUidTree为空"},
        {"no clone behaviour", [this] { Tree().SetCloneMode(vela::UidTree::CloneMode::NoBehavior); }, &document,
         kGlobal + "pUidTreeColneBehavior为空"},
        {"clone is no uid tree", [this] { Tree().SetCloneMode(vela::UidTree::CloneMode::NotAUidTree); }, &document,
         kGlobal + "pNewTree为空"},
        {"no clone", [this] { Tree().SetCloneMode(vela::UidTree::CloneMode::EmptyClone); }, &document,
         kGlobal + "pNewTree为空"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case starts from a fresh tree, so a clone mode set by the case before is gone. This
        // has to precede arrange, which may call Tree(): after the case "no uid tree" there would
        // be nothing to dereference.
        library.SetUidTree(vela::MakeOwner<vela::UidTree>(root));
        test.arrange();
        qxtest::ClearWarnings();
        EXPECT_FALSE(qx::ICategoryCompositionUtils::GetGlobalUidTree(test.document));
        EXPECT_EQ(Lines{test.warning}, qxtest::WarningLines());
    }
}

TEST_F(CompositionTest, GlobalTreeHangsCategoriesUnderDeclaredParentsParentsFirst)
{
    // Library order puts children before their parents, so only the sort by depth avoids a clash.
    const vela::UniIdentity b2 = Id("B2"), lone = Id("Lone"), orphan = Id("Orphan"), badParent = Id("BadParent");
    const vela::UniIdentity foreign = Id("Foreign"), underLone = Id("UnderLone");
    Add(c, b);
    Add(b, a);
    Add(a);
    Add(b2, a);
    // A category without a parent comes back only when others hang from it. So a reappears under
    // root as the parent of b and b2, while lone, which no category declares as its parent, is
    // absent from the expected tree together with underLone.
    Add(lone);
    Add(orphan, missing);
    // An invalid parent uid is passed explicitly here, which is not the same as declaring no
    // parent: it brings a warning, and lone does not.
    Add(badParent, vela::UniIdentity());
    library.AppendNullEntry();
    Tree().AddChild(root, c);
    Tree().AddChild(root, lone);
    Tree().AddChild(lone, underLone);
    // This node has no category in the library, so it is expected to stay where it is.
    Tree().AddChild(root, foreign);
    Tree().AddChild(root, badParent);
    // The parents are recorded before the call and compared at the end, to prove that the
    // library's own tree is left unchanged and only the returned tree is rearranged.
    const ParentMap before = ParentsOf(Tree());

    const auto global = qx::ICategoryCompositionUtils::GetGlobalUidTree(&document);
    ASSERT_TRUE(global);

    // What sat under a removed category goes with it: the platform's RemoveUid takes the subtree.
    EXPECT_EQ((ParentMap{{a, root}, {b, a}, {b2, a}, {c, b}, {foreign, root}}), ParentsOf(*global));
    // The map of parents is sorted by uid and cannot show the order of siblings, so it is checked
    // here: b precedes b2, as in the library.
    EXPECT_EQ((std::vector<vela::UniIdentity>{b, b2}), global->GetChildren(a));
    // The three lines belong, in this order, to badParent, to the null entry and to orphan, whose
    // parent has no category.
    EXPECT_EQ((Lines{kGlobal + "无效父类别", kGlobal + "category为空！", kGlobal + "parentCategory为空！"}),
              WarningsOf(kDepth, false));
    EXPECT_EQ(Lines(WarningsOf(kDepth).size(), kDepth + "theCategory为空"), WarningsOf(kDepth));
    EXPECT_EQ(before, ParentsOf(Tree()));
}

TEST_F(CompositionTest, GlobalTreeHangsALongChainListedDeepestFirst)
{
    // Each category's depth comes from the one above it, which the sort must still honour.
    std::vector<vela::UniIdentity> chain;
    chain.reserve(300);
    for (int i = 0; i < 300; ++i)
        chain.push_back(vela::UniIdentity::Create());
    // The condition compares before it decrements, so the body runs with i from 299 down to 1. The
    // deepest category goes in first, and chain[0], which has no parent to name, is added after
    // the loop.
    for (std::size_t i = chain.size(); i-- > 1;)
        Add(chain[i], chain[i - 1]);
    Add(chain[0]);
    // This makes the chain branch: chain[150] gets b as a second child beside chain[151].
    Add(b, chain[150]);
    // Its parent has no category, so c is left out of the expected tree and accounts for the one
    // warning that does not come from the depth.
    Add(c, missing);

    const auto global = qx::ICategoryCompositionUtils::GetGlobalUidTree(&document);
    ASSERT_TRUE(global);
    ParentMap expected{{chain[0], root}, {b, chain[150]}};
    for (std::size_t i = 1; i < chain.size(); ++i)
        expected[chain[i]] = chain[i - 1];
    EXPECT_EQ(expected, ParentsOf(*global));
    EXPECT_EQ(Lines{kGlobal + "parentCategory为空！"}, WarningsOf(kDepth, false));
    const Lines depthWarnings = WarningsOf(kDepth);
    // The comparison below would also hold for an empty list, so this makes sure that there were
    // depth warnings at all.
    EXPECT_FALSE(depthWarnings.empty());
    EXPECT_EQ(Lines(depthWarnings.size(), kDepth + "theCategory为空"), depthWarnings);
}

// Unlike the failures that give no tree, an invalid identity is reported and a tree still comes
// back. An invalid parent is used as a node all the same, but an invalid child is not added.
TEST_F(CompositionTest, GlobalTreeReportsInvalidEnds)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        Lines warnings;
        ParentMap parents;
    } cases[] = {
        {"invalid root",
         [this]
         {
             library.SetUidTree(vela::MakeOwner<vela::UidTree>(vela::UniIdentity()));
             Add(a);
             Add(b, a);
         },
         {kGlobal + "parentUid无效"},
         {{a, vela::UniIdentity()}, {b, a}}},
        {"parent whose own parent is invalid",
         [this]
         {
             // The first warning is for a's declared parent. The second comes when that invalid
             // uid is used as a parent: it is placed under root, with a beneath it and b beneath
             // a.
             Add(a, vela::UniIdentity());
             Add(b, a);
         },
         {kGlobal + "无效父类别", kGlobal + "parentUid无效"},
         {{vela::UniIdentity(), root}, {a, vela::UniIdentity()}, {b, a}}},
        {"child whose identity is invalid",
         [this]
         {
             Add(a);
             Add(vela::UniIdentity(), a);
         },
         {kGlobal + "childUid无效"},
         {{a, root}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases reuse a and b, so the library is emptied first. The first case also leaves a
        // tree with an invalid root, and the later ones expect the default root again.
        library.Clear();
        test.arrange();
        qxtest::ClearWarnings();
        const auto global = qx::ICategoryCompositionUtils::GetGlobalUidTree(&document);
        ASSERT_TRUE(global);
        EXPECT_EQ(test.warnings, qxtest::WarningLines());
        EXPECT_EQ(test.parents, ParentsOf(*global));
    }
}
} // namespace
