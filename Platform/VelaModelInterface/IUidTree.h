// The tree of category identities of a category library.
#pragma once

#include "VelaModelInterface/IDbObject.h"
#include "VelaModelInterface/UniIdentity.h"

#include <vector>

namespace vela
{
/// One root; an ordered child list per node; every other node has exactly one parent.
class VELA_API IUidTree : public IDbObject
{
public:
    ~IUidTree() override;
    VELA_DECLARE_QUERY_OBJECT()

    virtual const UniIdentity& GetRootUid() const = 0;
    /// The node's children in order; empty for an identity the tree does not hold. The list is valid until the
    /// tree next changes: ask again after a change.
    virtual const std::vector<UniIdentity>& GetChildren(const UniIdentity& node) const = 0;
    virtual bool ContainsUid(const UniIdentity& node) const = 0;
    virtual bool AddChild(const UniIdentity& parent, const UniIdentity& child) = 0;
    virtual bool RemoveUid(const UniIdentity& node) = 0;
};
} // namespace vela
