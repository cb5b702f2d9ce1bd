// The platform's category library: categories in insertion order and the uid tree.
#include "VelaModel/CategoryLibrary.h"

#include "VelaModel/Document.h"

namespace vela
{
const UniIdentity& CategoryLibrary::DefaultRootUid()
{
    static const UniIdentity root(GuidUtils::FromName("vela::CategoryLibrary::Root"));
    return root;
}

CategoryLibrary::CategoryLibrary() : tree(MakeOwner<UidTree>(DefaultRootUid())) {}
CategoryLibrary::~CategoryLibrary() = default;

UidIndex::Slot CategoryLibrary::Find(const UniIdentity& category) const
{
    return byUid.Find(category);
}

const ICategory* CategoryLibrary::GetCategory(const UniIdentity& category) const
{
    const UidIndex::Slot slot = Find(category);
    return slot == UidIndex::kNoSlot ? nullptr : categories[slot].get();
}

std::vector<const ICategory*> CategoryLibrary::GetAllCategories() const
{
    std::vector<const ICategory*> all;
    all.reserve(categories.size());
    for (const auto& entry : categories)
        all.push_back(entry.get());
    return all;
}

bool CategoryLibrary::InsertCategory(OwnerPtr<ICategory> category)
{
    if (!category || Find(category->GetUid()) != UidIndex::kNoSlot)
        return false;
    byUid.Insert(category->GetUid(), static_cast<UidIndex::Slot>(categories.size()));
    categories.push_back(std::move(category));
    return true;
}

bool CategoryLibrary::DeleteCategory(const UniIdentity& category)
{
    const UidIndex::Slot slot = Find(category);
    if (slot == UidIndex::kNoSlot)
        return false;
    byUid.EraseAndCloseUp(category, slot);
    categories.erase(categories.begin() + static_cast<std::ptrdiff_t>(slot));
    return true;
}

void CategoryLibrary::Clear()
{
    categories.clear();
    byUid = UidIndex();
    tree = MakeOwner<UidTree>(DefaultRootUid());
}

ICategoryLibrary* ICategoryLibrary::Get(IDocument* document)
{
    auto* concrete = dynamic_cast<Document*>(document);
    return concrete ? concrete->GetCategoryLibrary() : nullptr;
}

const ICategoryLibrary* ICategoryLibrary::Get(const IDocument* document)
{
    return Get(const_cast<IDocument*>(document));
}
} // namespace vela
