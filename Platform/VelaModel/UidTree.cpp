// The platform's uid tree: parent and child links with an index, and a clone behaviour.
#include "VelaModel/UidTree.h"

#include <algorithm>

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
}

UidTree::~UidTree() = default;

VELA_DEFINE_QUERY_OBJECT(UidTree, IUidTree, "vela::UidTree")

const std::vector<UniIdentity>& UidTree::GetChildren(const UniIdentity& node) const
{
    const auto found = nodes.find(node);
    return found == nodes.end() ? kNoChildren : found->second.children;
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

void UidTree::Detach(const UniIdentity& node)
{
    auto& siblings = nodes[nodes[node].parent].children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
}

bool UidTree::AddChild(const UniIdentity& parent, const UniIdentity& child)
{
    addChildCalls.emplace_back(parent, child);
    return Link(parent, child);
}

bool UidTree::Link(const UniIdentity& parent, const UniIdentity& child)
{
    if (child == root)
        return false;
    if (!ContainsUid(parent))
        Link(root, parent);
    if (ContainsUid(child))
    {
        if (nodes[child].parent == parent)
            return true;
        if (IsAncestorOrSelf(child, parent))
            return false;
        Detach(child);
    }
    nodes[child].parent = parent;
    nodes[parent].children.push_back(child);
    return true;
}

bool UidTree::RemoveUid(const UniIdentity& node)
{
    if (node == root || !ContainsUid(node))
        return false;
    Detach(node);
    std::vector<UniIdentity> pending{node};
    while (!pending.empty())
    {
        const UniIdentity current = pending.back();
        pending.pop_back();
        const auto found = nodes.find(current);
        pending.insert(pending.end(), found->second.children.begin(), found->second.children.end());
        nodes.erase(found);
    }
    return true;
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
