// The platform's category: identity, name, description and the parent it declares.
#include "VelaModel/Category.h"

namespace vela
{
Category::Category(const UniIdentity& uid, std::wstring name) : uid(uid), name(std::move(name)) {}
// The flag is set whatever the parent is, so HasParent tells that a parent was declared, not that
// it exists.
Category::Category(const UniIdentity& uid, std::wstring name, const UniIdentity& parent)
    : uid(uid), name(std::move(name)), hasParent(true), parent(parent)
{
}
Category::~Category() = default;

OwnerPtr<ICategory> ICategory::Create(const UniIdentity& uid, const std::wstring& name, const std::wstring& description)
{
    // Held as a Category until the description is set, then moved to an owner of the interface
    // type.
    auto category = MakeOwner<Category>(uid, name);
    category->SetDescription(description);
    return OwnerPtr<ICategory>(std::move(category));
}

// The parent comes second here but last in Category's constructor; both are identities, so a swap
// with uid would compile.
OwnerPtr<ICategory> ICategory::Create(const UniIdentity& uid, const UniIdentity& parent, const std::wstring& name,
                                      const std::wstring& description)
{
    auto category = MakeOwner<Category>(uid, name, parent);
    category->SetDescription(description);
    return OwnerPtr<ICategory>(std::move(category));
}
} // namespace vela
