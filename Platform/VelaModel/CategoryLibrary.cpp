// The platform's category library: categories in insertion order and the uid tree.
#include "VelaModel/CategoryLibrary.h"

#include "VelaModel/Document.h"

#include <algorithm>

namespace vela
{
const UniIdentity& CategoryLibrary::DefaultRootUid()
{
    // Built on first use, so the returned reference stays good for later libraries, including ones
    // made during static initialisation.
    static const UniIdentity root(GuidUtils::FromName("vela::CategoryLibrary::Root"));
    return root;
}

CategoryLibrary::CategoryLibrary() : tree(MakeOwner<UidTree>(DefaultRootUid())) {}
CategoryLibrary::~CategoryLibrary() = default;

const ICategory* CategoryLibrary::GetCategory(const UniIdentity& category) const
{
    const auto found = byUid.find(category);
    return found == byUid.end() ? nullptr : found->second;
}

std::vector<const ICategory*> CategoryLibrary::GetAllCategories() const
{
    std::vector<const ICategory*> all;
    all.reserve(categories.size());
    // Null entries from AppendNullEntry are passed on, so callers must expect null pointers.
    for (const auto& entry : categories)
        all.push_back(entry.get());
    return all;
}

bool CategoryLibrary::InsertCategory(OwnerPtr<ICategory> category)
{
    // The null test must come first, as the identity is read through the pointer.
    if (!category || byUid.contains(category->GetUid()))
        return false;
    categories.push_back(std::move(category));
    // The index points at the object the list now owns. If adding to it throws, the list entry is
    // taken back, so no category is listed that GetCategory cannot find.
    try
    {
        byUid.emplace(categories.back()->GetUid(), categories.back().get());
    }
    catch (...)
    {
        categories.pop_back();
        throw;
    }
    return true;
}

bool CategoryLibrary::DeleteCategory(const UniIdentity& category)
{
    // The index holds no places in the list, so a deletion renumbers nothing; the list is searched by address.
    const auto found = byUid.find(category);
    if (found == byUid.end())
        return false;
    // Copied out first, because erasing the index entry makes found unusable. The argument is not
    // read after the lookup, so it may be the deleted category's own identity.
    const ICategory* deleted = found->second;
    byUid.erase(found);
    // Relies on every indexed category being in the list; erasing at end() would be undefined.
    categories.erase(std::find_if(categories.begin(), categories.end(),
                                  [deleted](const OwnerPtr<ICategory>& entry) { return entry.get() == deleted; }));
    return true;
}

void CategoryLibrary::Clear()
{
    categories.clear();
    byUid.clear();
    // A fresh tree replaces the old one, so tree pointers handed out earlier are dead after this.
    tree = MakeOwner<UidTree>(DefaultRootUid());
}

ICategoryLibrary* ICategoryLibrary::Get(IDocument* document)
{
    // Null for a null document or one that is not a Document. GetCategoryLibrary may also answer
    // null, and it notes the library in the open journals.
    auto* concrete = dynamic_cast<Document*>(document);
    return concrete ? concrete->GetCategoryLibrary() : nullptr;
}

const ICategoryLibrary* ICategoryLibrary::Get(const IDocument* document)
{
    // Goes through the non-const path, so even a read-only request journals the library while a
    // transaction is open.
    return Get(const_cast<IDocument*>(document));
}
} // namespace vela
