// The platform's uid tree: parent and child links with an index, and a clone behaviour.
#pragma once

#include "VelaModel/UidIndex.h"
#include "VelaModelInterface/IUidTree.h"

#include <memory>

namespace vela
{
/// Rules this tree follows where callers may not assume them:
/// - AddChild of a child that sits elsewhere moves it, with its subtree, to the end of the new parent's list;
///   of a child already under that parent changes nothing.
/// - AddChild under a parent that the tree does not hold first places the parent under the root.
/// - AddChild that would make a node its own ancestor, or that names the root as child, is refused (false).
/// - RemoveUid takes the node's whole subtree out; the root cannot be removed.
/// - Identities are not judged: the invalid identity is a node like any other.
class VELA_API UidTree : public IUidTree
{
public:
    enum class CloneMode
    {
        Normal,      ///< Clone gives a copy of this tree
        NotAUidTree, ///< Clone gives an object that is no uid tree
        EmptyClone,  ///< Clone gives nothing
        NoBehavior,  ///< GetCloneBehavior gives null
    };

    explicit UidTree(const UniIdentity& root);
    UidTree(const UidTree& other);
    UidTree& operator=(const UidTree&) = delete;
    ~UidTree() override;
    VELA_DECLARE_QUERY_OBJECT()

    const UniIdentity& GetRootUid() const override { return root; }
    const std::vector<UniIdentity>& GetChildren(const UniIdentity& node) const override;
    bool ContainsUid(const UniIdentity& node) const override;
    bool AddChild(const UniIdentity& parent, const UniIdentity& child) override;
    bool RemoveUid(const UniIdentity& node) override;
    ICloneBehavior* GetCloneBehavior() const override;

    /// The node's parent; invalid for the root and for an identity the tree does not hold.
    UniIdentity GetParent(const UniIdentity& node) const;
    /// Every node but the root, depth first in child order.
    std::vector<UniIdentity> GetAllUids() const;
    std::size_t GetNodeCount() const { return slotOf.Size(); }

    void SetCloneMode(CloneMode mode) { cloneMode = mode; }
    /// Every AddChild call received while call recording is on, in order, whatever its outcome.
    const std::vector<std::pair<UniIdentity, UniIdentity>>& GetAddChildCalls() const { return addChildCalls; }

private:
    using Slot = UidIndex::Slot;
    static constexpr Slot kNoSlot = UidIndex::kNoSlot;
    static constexpr Slot kRootSlot = 0;

    // Nodes sit in one array and link to each other by slot, so that a clone copies the array and the index as
    // they are. A node knows its neighbours among its parent's children, so that taking it out needs no search.
    struct Node
    {
        UniIdentity uid;
        Slot parent = kNoSlot;
        Slot first = kNoSlot; // the first child
        // Siblings, with the first child's previous the last child, so that appending needs no walk; next also
        // chains the free slots.
        Slot previous = kNoSlot, next = kNoSlot;
    };
    // Children as GetChildren gives them, kept apart from the nodes and built when first asked for, so that the
    // walks and copies of nodes stay small.
    struct ChildList
    {
        std::vector<UniIdentity> uids;
        bool stale = true; // kept on appends, rebuilt after a removal
    };

    Slot Find(const UniIdentity& uid) const;
    Slot NewSlot(const UniIdentity& uid);
    bool IsAncestorOrSelf(Slot candidate, Slot node) const;
    void Detach(Slot node);
    void Append(Slot parent, Slot child);
    bool Link(const UniIdentity& parent, const UniIdentity& child);

    UniIdentity root;
    std::vector<Node> nodes;                   // the root is the first
    UidIndex slotOf;                           // every node held
    mutable std::vector<ChildList> childLists; // by slot, or none until first asked for
    Slot freeSlots = kNoSlot;
    CloneMode cloneMode = CloneMode::Normal;
    std::unique_ptr<ICloneBehavior> cloneBehavior;
    std::vector<std::pair<UniIdentity, UniIdentity>> addChildCalls;
};
} // namespace vela
