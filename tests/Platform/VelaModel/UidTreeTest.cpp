// The platform's uid tree: one parent per node, moves, refused cycles, subtree removal and clones.
#include "VelaModel/UidTree.h"

#include "VelaModelInterface/IElement.h"

#include <gtest/gtest.h>

namespace
{
// The tests tell nodes apart by comparing identities, so different names must give different
// identities.
vela::UniIdentity Id(const char* name)
{
    return vela::UniIdentity(vela::GuidUtils::FromName(name));
}

class UidTreeTest : public ::testing::Test
{
protected:
    // The identities are declared before the tree because members are initialised in declaration
    // order and the tree is built from root.
    vela::UniIdentity root = Id("root"), a = Id("a"), b = Id("b"), c = Id("c");
    vela::UidTree tree{root};
};

TEST_F(UidTreeTest, AddChildUnderAbsentParentPlacesParentUnderRoot)
{
    // Neither a nor b is in the tree yet, so this one call has to make two links: a under root,
    // then b under a.
    EXPECT_TRUE(tree.AddChild(a, b));
    EXPECT_EQ(root, tree.GetParent(a));
    EXPECT_EQ(a, tree.GetParent(b));
    EXPECT_EQ(std::vector<vela::UniIdentity>{a}, tree.GetChildren(root));
}

TEST_F(UidTreeTest, AddChildMovesNodeWithItsSubtreeAndKeepsOneParent)
{
    tree.AddChild(root, a);
    tree.AddChild(a, b);
    tree.AddChild(b, c);
    // b still hangs under a here, so this is a move. Only b's own link changes, and c comes along
    // because it stays linked to b.
    EXPECT_TRUE(tree.AddChild(root, b));
    EXPECT_EQ(root, tree.GetParent(b));
    EXPECT_EQ(b, tree.GetParent(c));
    EXPECT_TRUE(tree.GetChildren(a).empty());
    EXPECT_TRUE(tree.AddChild(root, b)); // already there: nothing changes
    EXPECT_EQ((std::vector<vela::UniIdentity>{a, b}), tree.GetChildren(root));
}

TEST_F(UidTreeTest, AddChildRefusesCyclesAndTheRootAsChild)
{
    tree.AddChild(root, a);
    tree.AddChild(a, b);
    // b already hangs under a, so putting a under b would close a loop cut off from the root.
    EXPECT_FALSE(tree.AddChild(b, a));
    EXPECT_FALSE(tree.AddChild(a, a));
    EXPECT_FALSE(tree.AddChild(a, root));
    EXPECT_EQ(root, tree.GetParent(a));
    // The three are root, a and b, so the refused calls neither added nor dropped a node.
    EXPECT_EQ(3u, tree.GetNodeCount());
}

TEST_F(UidTreeTest, AddChildTakesTheInvalidIdentityAsAnyOtherNode)
{
    // A default-constructed identity is the invalid one. As an absent parent it gets the same
    // treatment as a named node and lands under root.
    const vela::UniIdentity invalid;
    EXPECT_TRUE(tree.AddChild(invalid, a));
    EXPECT_TRUE(tree.ContainsUid(invalid));
    EXPECT_EQ(root, tree.GetParent(invalid));
    EXPECT_EQ(invalid, tree.GetParent(a));
}

TEST_F(UidTreeTest, RemoveUidTakesSubtreeButNeverTheRoot)
{
    tree.AddChild(root, a);
    tree.AddChild(a, b);
    tree.AddChild(root, c);
    EXPECT_TRUE(tree.RemoveUid(a));
    EXPECT_FALSE(tree.ContainsUid(a));
    EXPECT_FALSE(tree.ContainsUid(b));
    EXPECT_EQ(std::vector<vela::UniIdentity>{c}, tree.GetChildren(root));
    EXPECT_FALSE(tree.RemoveUid(root));
    // a went with the first removal, so asking again reports false, as for a node that was never
    // there.
    EXPECT_FALSE(tree.RemoveUid(a));
    EXPECT_TRUE(tree.ContainsUid(root));
}

TEST_F(UidTreeTest, CloneIsIndependentCopyAndCanBeMadeToFail)
{
    tree.AddChild(root, a);
    auto clone = vela::DynamicOwnerCast<vela::IUidTree>(tree.GetCloneBehavior()->Clone());
    ASSERT_TRUE(clone);
    // b is added to the clone alone. If the two trees shared their nodes, it would show up in the
    // original as well.
    clone->AddChild(a, b);
    EXPECT_TRUE(clone->ContainsUid(b));
    EXPECT_FALSE(tree.ContainsUid(b));
    EXPECT_EQ(root, clone->GetRootUid());

    // The three modes fail at successive steps: the clone exists but is no uid tree, then Clone
    // gives an empty owner, then there is no behavior to call at all.
    tree.SetCloneMode(vela::UidTree::CloneMode::NotAUidTree);
    auto other = tree.GetCloneBehavior()->Clone();
    ASSERT_TRUE(other);
    EXPECT_FALSE(vela::DynamicOwnerCast<vela::IUidTree>(std::move(other)));
    tree.SetCloneMode(vela::UidTree::CloneMode::EmptyClone);
    EXPECT_FALSE(tree.GetCloneBehavior()->Clone());
    tree.SetCloneMode(vela::UidTree::CloneMode::NoBehavior);
    EXPECT_EQ(nullptr, tree.GetCloneBehavior());
}

TEST_F(UidTreeTest, RemovalsAndMovesKeepSiblingOrderAndLeaveClonesApart)
{
    using Ids = std::vector<vela::UniIdentity>;
    const vela::UniIdentity d = Id("d");
    for (const auto& child : {a, b, c, d})
        tree.AddChild(root, child);
    auto clone = vela::DynamicOwnerCast<vela::IUidTree>(tree.GetCloneBehavior()->Clone());
    ASSERT_TRUE(clone);

    // The clone's list under root goes from a, b, c, d to a, c, d, and then to c, d once a moves
    // under c. The original loses only d.
    EXPECT_TRUE(clone->RemoveUid(b));
    EXPECT_TRUE(clone->AddChild(c, a));
    EXPECT_TRUE(tree.RemoveUid(d));
    EXPECT_EQ((Ids{c, d}), clone->GetChildren(root));
    EXPECT_EQ((Ids{a}), clone->GetChildren(c));
    EXPECT_EQ((Ids{a, b, c}), tree.GetChildren(root));

    // A node added again goes to the end and not to its former place: a, b, c becomes b, c, then
    // b, c, d, then b, c, d, a.
    EXPECT_TRUE(tree.RemoveUid(a));
    EXPECT_TRUE(tree.AddChild(root, d));
    EXPECT_TRUE(tree.AddChild(root, a));
    EXPECT_EQ((Ids{b, c, d, a}), tree.GetChildren(root));
}

TEST_F(UidTreeTest, ChildListsGivenOutStayValidWhileTheTreeDoesNotChange)
{
    using Ids = std::vector<vela::UniIdentity>;
    tree.AddChild(root, a);
    EXPECT_EQ(Ids{a}, tree.GetChildren(root));
    tree.AddChild(a, b);
    tree.AddChild(b, c);
    // All three lists are held at once before any is checked. If GetChildren refilled one shared
    // buffer, the first two would show the children of b.
    const auto& underRoot = tree.GetChildren(root);
    const auto& underA = tree.GetChildren(a);
    const auto& underB = tree.GetChildren(b);
    EXPECT_EQ(Ids{a}, underRoot);
    EXPECT_EQ(Ids{b}, underA);
    EXPECT_EQ(Ids{c}, underB);
}

TEST_F(UidTreeTest, ManyNodesStayFoundThroughRemovalsReuseAndClones)
{
    // Node i hangs under node (i - 1) / 3, so removing node 4 takes every node whose chain up passes through it.
    std::vector<vela::UniIdentity> ids(3000);
    for (auto& id : ids)
        id = vela::UniIdentity::Create();
    tree.AddChild(root, ids[0]);
    // A parent's index is always smaller than its child's, so each parent is already in the tree
    // and none is placed under root by default.
    for (std::size_t i = 1; i < ids.size(); ++i)
        tree.AddChild(ids[(i - 1) / 3], ids[i]);
    // Climbs from i towards node 0 and stops at the first index not above 4. For 13 that is 4, so
    // it was removed; 16 goes to 5 and then 1, so it stays.
    const auto under4 = [](std::size_t i)
    {
        while (i > 4)
            i = (i - 1) / 3;
        return i == 4;
    };

    EXPECT_TRUE(tree.RemoveUid(ids[4]));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE(i);
        kept += !under4(i);
        EXPECT_EQ(!under4(i), tree.ContainsUid(ids[i]));
        // A removed node reports the default identity as its parent, node 0 reports root, and the
        // others still report the parent they were given.
        EXPECT_EQ(under4(i) ? vela::UniIdentity() : i == 0 ? root : ids[(i - 1) / 3], tree.GetParent(ids[i]));
    }
    // The extra one is root, which is not in ids. The subtree of node 4 holds 1 + 3 + 9 + 27 + 81
    // + 243 = 364 nodes, so 2636 are kept and the count is 2637.
    EXPECT_EQ(kept + 1, tree.GetNodeCount());

    // Freed places take new nodes, and a clone holds the same links.
    std::vector<vela::UniIdentity> childrenOf2{ids[7], ids[8], ids[9]};
    // 500 is more than the 364 nodes removed, so the tree both refills what was freed and grows
    // past its earlier size.
    for (int i = 0; i < 500; ++i)
    {
        childrenOf2.push_back(vela::UniIdentity::Create());
        EXPECT_TRUE(tree.AddChild(ids[2], childrenOf2.back()));
    }
    auto clone = vela::DynamicOwnerCast<vela::UidTree>(tree.GetCloneBehavior()->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(childrenOf2, clone->GetChildren(ids[2]));
    const std::vector<vela::UniIdentity> all = tree.GetAllUids();
    // Vectors compare element by element, so the clone must list its nodes in the same order too.
    EXPECT_EQ(all, clone->GetAllUids());
    for (const auto& id : all)
        EXPECT_EQ(tree.GetParent(id), clone->GetParent(id));
}

TEST_F(UidTreeTest, ChecksCastThroughQueryObject)
{
    vela::IDbObject* object = &tree;
    // The static_cast gives the address of the interface part of the tree, which the cast from the
    // plain object pointer has to find at run time.
    EXPECT_EQ(static_cast<vela::IUidTree*>(&tree), vela::quick_cast<vela::IUidTree>(object));
    EXPECT_EQ(nullptr, vela::quick_cast<vela::IElement>(object));
    EXPECT_EQ(nullptr, vela::quick_cast<vela::IUidTree>(static_cast<vela::IDbObject*>(nullptr)));
}
} // namespace
