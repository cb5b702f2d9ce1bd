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
        default:
            return OwnerPtr<IDbObject>();
        }
    }

private:
    const UidTree& tree;
    const UidTree::CloneMode& mode;
};

const std::vector<UniIdentity> kNoChildren;
} // namespace

UidTree::UidTree(const UniIdentity& root) : root(root), cloneBehavior(new UidTreeCloneBehavior(*this, cloneMode))
{
    nodes[root];
}

UidTree::UidTree(const UidTree& other)
    : IUidTree(other), root(other.root), nodes(other.nodes), cloneBehavior(new UidTreeCloneBehavior(*this, cloneMode))
{
    for (auto& [uid, node] : nodes)
        for (auto child = node.children.begin(); child != node.children.end(); ++child)
            nodes[*child].place = child;
}

UidTree::~UidTree() = default;

VELA_DEFINE_QUERY_OBJECT(UidTree, IUidTree, "vela::UidTree")

const std::vector<UniIdentity>& UidTree::GetChildren(const UniIdentity& node) const
{
    const auto found = nodes.find(node);
    if (found == nodes.end())
        return kNoChildren;
    const Node& held = found->second;
    if (held.childListStale)
    {
        held.childList.assign(held.children.begin(), held.children.end());
        held.childListStale = false;
    }
    return held.childList;
}

bool UidTree::ContainsUid(const UniIdentity& node) const
{
    return nodes.count(node) != 0;
}

bool UidTree::IsAncestorOrSelf(const UniIdentity& candidate, const UniIdentity& node) const
{
    // Walks up from node; the tree holds no cycle, so the walk ends at the root.
    for (UniIdentity current = node;;)
    {
        if (current == candidate)
            return true;
        if (current == root)
            return false;
        const auto found = nodes.find(current);
        if (found == nodes.end())
            return false;
        current = found->second.parent;
    }
}

void UidTree::Detach(const Node& node)
{
    Node& parent = nodes.find(node.parent)->second;
    parent.children.erase(node.place);
    parent.childListStale = true;
}

bool UidTree::AddChild(const UniIdentity& parent, const UniIdentity& child)
{
    if (testcontrol::IsCallRecording())
        addChildCalls.emplace_back(parent, child);
    return Link(parent, child);
}

bool UidTree::Link(const UniIdentity& parent, const UniIdentity& child)
{
    if (child == root)
        return false;
    auto parentEntry = nodes.find(parent);
    if (parentEntry == nodes.end())
    {
        Link(root, parent);
        parentEntry = nodes.find(parent);
    }
    const auto [childEntry, added] = nodes.try_emplace(child);
    Node& childNode = childEntry->second;
    if (!added)
    {
        if (childNode.parent == parent)
            return true;
        if (IsAncestorOrSelf(child, parent))
            return false;
        Detach(childNode);
    }
    Node& parentNode = parentEntry->second;
    childNode.parent = parent;
    childNode.place = parentNode.children.insert(parentNode.children.end(), child);
    if (!parentNode.childListStale)
        parentNode.childList.push_back(child);
    return true;
}

bool UidTree::RemoveUid(const UniIdentity& node)
{
    if (node == root)
        return false;
    auto found = nodes.find(node);
    if (found == nodes.end())
        return false;
    Detach(found->second);
    std::vector<UniIdentity> pending;
    for (;;)
    {
        const auto& children = found->second.children;
        pending.insert(pending.end(), children.begin(), children.end());
        nodes.erase(found);
        if (pending.empty())
            return true;
        found = nodes.find(pending.back());
        pending.pop_back();
    }
}

ICloneBehavior* UidTree::GetCloneBehavior() const
{
    return cloneMode == CloneMode::NoBehavior ? nullptr : cloneBehavior.get();
}

UniIdentity UidTree::GetParent(const UniIdentity& node) const
{
    const auto found = nodes.find(node);
    return (found == nodes.end() || node == root) ? UniIdentity() : found->second.parent;
}

std::vector<UniIdentity> UidTree::GetAllUids() const
{
    std::vector<UniIdentity> all;
    std::vector<UniIdentity> pending(GetChildren(root).rbegin(), GetChildren(root).rend());
    while (!pending.empty())
    {
        const UniIdentity current = pending.back();
        pending.pop_back();
        all.push_back(current);
        const auto& children = GetChildren(current);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return all;
}
} // namespace vela
