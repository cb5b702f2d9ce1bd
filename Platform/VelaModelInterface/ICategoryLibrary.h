// The categories of a document and their uid tree.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/ICategory.h"
#include "VelaModelInterface/IUidTree.h"

#include <vector>

namespace vela
{
class IDocument;

class VELA_API ICategoryLibrary
{
public:
    virtual ~ICategoryLibrary();

    /// The document's library, or null (also for a null document).
    static ICategoryLibrary* Get(IDocument* document);
    static const ICategoryLibrary* Get(const IDocument* document);

    virtual IUidTree* GetUidTree() = 0;
    virtual const IUidTree* GetUidTree() const = 0;
    virtual const ICategory* GetCategory(const UniIdentity& category) const = 0;
    /// Every category in library order; entries may be null.
    virtual std::vector<const ICategory*> GetAllCategories() const = 0;
    virtual bool InsertCategory(OwnerPtr<ICategory> category) = 0;
    virtual bool DeleteCategory(const UniIdentity& category) = 0;
};
} // namespace vela
