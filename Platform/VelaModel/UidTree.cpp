// The platform's uid tree: parent and child links with an index, and a clone behaviour.
#include "VelaModel/UidTree.h"

#include "VelaFoundation/TestControl.h"

namespace vela
{
namespace
{
// What a clone that is no uid tree looks like.
class PlainDbObject : public IDbObject
{
public:
    ICloneBehavior* GetCloneBehavior() const override { return nullptr; }
};

// Holds references to the tree and to its mode, not copies, so a later SetCloneMode applies to the
// next Clone. The tree owns this object, which must not outlive it.
class UidTreeCloneBehavior : public ICloneBehavior
{
public:
    explicit UidTreeCloneBehavior(const UidTree& tree, const UidTree::CloneMode& mode) : tree(tree), mode(mode) {}

    OwnerPtr<IDbObject> Clone() const override
    {
        switch (mode)
        {
        case UidTree::CloneMode::Normal:
            return MakeOwner<UidTree>(tree);
        case UidTree::CloneMode::NotAUidTree:
            return MakeOwner<PlainDbObject>();
        // EmptyClone ends here, and so does NoBehavior when the caller got the behaviour before
        // that mode was set.
        default:
            return OwnerPtr<IDbObject>();
        }
    }

private:
    const UidTree& tree;
    const UidTree::CloneMode& mode;
};

// GetChildren returns a reference, so the answer for an unknown identity needs a list that
// outlives the call.
const std::vector<UniIdentity> kNoChildren;
} // namespace

UidTree::UidTree(const UniIdentity& root) : root(root), cloneBehavior(new UidTreeCloneBehavior(*this, cloneMode))
{
    // The root must be the first node pushed, because kRootSlot is 0.
    nodes.push_back(Node{root});
    slotOf.Insert(root, kRootSlot);
}

// Slots are plain array positions, so the copied links, index and free chain fit the copied nodes
// unchanged. The clone mode, child lists and recorded calls start afresh, and the copy gets a
// behaviour bound to itself.
UidTree::UidTree(const UidTree& other)
    : IUidTree(other), root(other.root), nodes(other.nodes), slotOf(other.slotOf), freeSlots(other.freeSlots),
      cloneBehavior(new UidTreeCloneBehavior(*this, cloneMode))
{
}

UidTree::~UidTree() = default;

VELA_DEFINE_QUERY_OBJECT(UidTree, IUidTree, "vela::UidTree")

UidTree::Slot UidTree::Find(const UniIdentity& uid) const
{
    return slotOf.Find(uid);
}

// The slot comes back unlinked and unindexed; the caller must insert it in slotOf and append it to
// a parent. The array may grow and move, so no Node reference may be held across this call.
UidTree::Slot UidTree::NewSlot(const UniIdentity& uid)
{
    if (freeSlots == kNoSlot)
    {
        nodes.push_back(Node{uid});
        // Once the child lists exist there must be one for each node, as they are indexed by the
        // same slots.
        if (!childLists.empty())
            childLists.emplace_back();
        return static_cast<Slot>(nodes.size() - 1);
    }
    const Slot slot = freeSlots;
    // The link to the next free slot is in the node itself, so it is read before the node is
    // overwritten.
    freeSlots = nodes[slot].next;
    nodes[slot] = Node{uid};
    return slot;
}

const std::vector<UniIdentity>& UidTree::GetChildren(const UniIdentity& node) const
{
    const Slot slot = Find(node);
    if (slot == kNoSlot)
        return kNoChildren;
    // Sized once here and then along with the nodes, so that asking never moves a list given out before.
    if (childLists.empty())
        childLists.resize(nodes.size());
    ChildList& list = childLists[slot];
    if (list.stale)
    {
        list.uids.clear();
        for (Slot child = nodes[slot].first; child != kNoSlot; child = nodes[child].next)
            list.uids.push_back(nodes[child].uid);
        list.stale = false;
    }
    return list.uids;
}

bool UidTree::ContainsUid(const UniIdentity& node) const
{
    return Find(node) != kNoSlot;
}

bool UidTree::IsAncestorOrSelf(Slot candidate, Slot node) const
{
    // Walks up from node; the tree holds no cycle, so the walk ends at the root.
    for (Slot current = node; current != kNoSlot; current = nodes[current].parent)
        if (current == candidate)
            return true;
    return false;
}

// Must not be given the root, which has no parent slot. The node keeps its old parent value until
// Append sets a new one or RemoveUid clears it.
void UidTree::Detach(Slot node)
{
    Node& held = nodes[node];
    Node& parent = nodes[held.parent];
    if (node == parent.first)
        parent.first = held.next;
    else
        nodes[held.previous].next = held.next;
    // With children A, B, C, A's previous is C. Taking out A makes B first, with C as its
    // previous; taking out C makes B the previous of A. An only child leaves no first child, so
    // neither branch runs.
    if (held.next != kNoSlot)
        nodes[held.next].previous = held.previous;
    else if (parent.first != kNoSlot)
        nodes[parent.first].previous = held.previous;
    held.previous = held.next = kNoSlot;
    if (!childLists.empty())
        childLists[held.parent].stale = true;
}

// The child's next must already be kNoSlot, as NewSlot and Detach leave it, for it becomes the
// last sibling.
void UidTree::Append(Slot parent, Slot child)
{
    Node& parentNode = nodes[parent];
    Node& childNode = nodes[child];
    childNode.parent = parent;
    if (parentNode.first == kNoSlot)
    {
        parentNode.first = child;
        childNode.previous = child;
    }
    else
    {
        Node& first = nodes[parentNode.first];
        // The first child's previous is still the old last child here, so it is used before it is
        // overwritten below.
        nodes[first.previous].next = child;
        childNode.previous = first.previous;
        first.previous = child;
    }
    // A stale list is left alone, since GetChildren will rebuild it from the links.
    if (!childLists.empty() && !childLists[parent].stale)
        childLists[parent].uids.push_back(childNode.uid);
}

bool UidTree::AddChild(const UniIdentity& parent, const UniIdentity& child)
{
    if (testcontrol::IsCallRecording())
        addChildCalls.emplace_back(parent, child);
    return Link(parent, child);
}

bool UidTree::Link(const UniIdentity& parent, const UniIdentity& child)
{
    // Tested before anything is added, so naming the root as child changes nothing, even with an
    // unknown parent.
    if (child == root)
        return false;
    Slot parentSlot = Find(parent);
    if (parentSlot == kNoSlot)
    {
        parentSlot = NewSlot(parent);
        slotOf.Insert(parent, parentSlot);
        Append(kRootSlot, parentSlot);
    }
    Slot childSlot = Find(child);
    if (childSlot == kNoSlot)
    {
        childSlot = NewSlot(child);
        slotOf.Insert(child, childSlot);
        Append(parentSlot, childSlot);
        return true;
    }
    if (nodes[childSlot].parent == parentSlot)
        return true;
    // Must come before Detach: moving a node below itself would cut its subtree off from the root
    // in a cycle, and a refusal has to leave the links as they were.
    if (IsAncestorOrSelf(childSlot, parentSlot))
        return false;
    Detach(childSlot);
    Append(parentSlot, childSlot);
    return true;
}

bool UidTree::RemoveUid(const UniIdentity& node)
{
    if (node == root)
        return false;
    const Slot slot = Find(node);
    if (slot == kNoSlot)
        return false;
    // Only the top of the subtree is unlinked; the nodes below it are all cleared, so their
    // sibling links need no mending.
    Detach(slot);
    std::vector<Slot> pending{slot};
    while (!pending.empty())
    {
        const Slot current = pending.back();
        pending.pop_back();
        // The children are collected before the node is cleared, which would lose its first link.
        // Their own next links are still whole, as they are cleared only when popped later.
        for (Slot child = nodes[current].first; child != kNoSlot; child = nodes[child].next)
            pending.push_back(child);
        slotOf.Erase(nodes[current].uid);
        nodes[current] = Node();
        // The freed slot goes to the front of the free chain, so the slot freed last is reused
        // first.
        nodes[current].next = freeSlots;
        if (!childLists.empty())
            childLists[current] = ChildList();
        freeSlots = current;
    }
    return true;
}

ICloneBehavior* UidTree::GetCloneBehavior() const
{
    return cloneMode == CloneMode::NoBehavior ? nullptr : cloneBehavior.get();
}

UniIdentity UidTree::GetParent(const UniIdentity& node) const
{
    const Slot slot = Find(node);
    // The root is tested apart because its parent is kNoSlot, which is no valid array position.
    return (slot == kNoSlot || slot == kRootSlot) ? UniIdentity() : nodes[nodes[slot].parent].uid;
}

std::vector<UniIdentity> UidTree::GetAllUids() const
{
    std::vector<UniIdentity> all;
    // The root is in the index but not in the result, and it can never be removed, so the size is
    // at least 1.
    all.reserve(slotOf.Size() - 1);
    // Down to the first child where there is one, else on to the next sibling of the nearest node that has one.
    for (Slot current = nodes[kRootSlot].first; current != kNoSlot;)
    {
        all.push_back(nodes[current].uid);
        if (nodes[current].first != kNoSlot)
        {
            current = nodes[current].first;
            continue;
        }
        // For A with children B and C, followed by D, the order is A, B, C, D: from C the climb
        // stops at A, whose next is D. From D it reaches the root, which ends the walk.
        while (current != kRootSlot && nodes[current].next == kNoSlot)
            current = nodes[current].parent;
        current = current == kRootSlot ? kNoSlot : nodes[current].next;
    }
    return all;
}
} // namespace vela
