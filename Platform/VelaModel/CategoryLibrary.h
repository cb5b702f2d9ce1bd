// The platform's category library: categories in insertion order and the uid tree.
#pragma once

#include "VelaModel/Category.h"
#include "VelaModelInterface/ICategoryLibrary.h"
#include "VelaModel/UidTree.h"

#include <absl/container/flat_hash_map.h>

#include <functional>

namespace vela
{
class VELA_API CategoryLibrary : public ICategoryLibrary
{
public:
    /// The identity every new library's tree has as its root.
    static const UniIdentity& DefaultRootUid();

    CategoryLibrary();
    ~CategoryLibrary() override;

    IUidTree* GetUidTree() override { return tree.get(); }
    const IUidTree* GetUidTree() const override { return tree.get(); }
    UidTree* GetConcreteUidTree() { return tree.get(); }
    const ICategory* GetCategory(const UniIdentity& category) const override;
    std::vector<const ICategory*> GetAllCategories() const override;
    /// Refuses a null category and one whose identity the library holds already.
    bool InsertCategory(OwnerPtr<ICategory> category) override;
    /// False when the library has no such category.
    bool DeleteCategory(const UniIdentity& category) override;

    /// Replaces the tree; null leaves the library without one.
    void SetUidTree(OwnerPtr<UidTree> newTree) { tree = std::move(newTree); }
    /// Puts a null entry at the end of GetAllCategories, as a damaged library may hold.
    void AppendNullEntry() { categories.emplace_back(); }
    void Clear();

private:
    std::vector<OwnerPtr<ICategory>> categories;
    absl::flat_hash_map<UniIdentity, const ICategory*, std::hash<UniIdentity>> byUid; // every non-null entry
    OwnerPtr<UidTree> tree;
};
} // namespace vela
