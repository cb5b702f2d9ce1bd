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

const ICategory* CategoryLibrary::GetCategory(const UniIdentity& category) const
{
    for (const auto& entry : categories)
        if (entry && entry->GetUid() == category)
            return entry.get();
    return nullptr;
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
    if (!category || GetCategory(category->GetUid()) != nullptr)
        return false;
    categories.push_back(std::move(category));
    return true;
}

bool CategoryLibrary::DeleteCategory(const UniIdentity& category)
{
    for (auto it = categories.begin(); it != categories.end(); ++it)
        if (*it && (*it)->GetUid() == category)
        {
            categories.erase(it);
            return true;
        }
    return false;
}

void CategoryLibrary::Clear()
{
    categories.clear();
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
