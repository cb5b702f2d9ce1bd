// Every new document gets every category constant of the platform and the product in its library.
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"

#include <map>

namespace
{
// Fills the category library of a new document with the constants that CategoryIdentityNames
// lists. The .def files are expanded here just for child-to-parent names, which
// InsertBuiltInCategories uses to insert each constant either without a parent or with its
// parent's identity. A static initializer registers that function as the new-document hook.
struct ParentLink
{
    const wchar_t* child;
    const wchar_t* parent;
};

// Plain constants expand to nothing, so the table holds just the child ones. L"" #name joins an
// empty wide literal to the stringized name, giving a wide string.
const ParentLink kDeclaredParents[] = {
#define CATEGORY_CONSTANT(name, ...)
#define CHILD_CATEGORY_CONSTANT(name, parent, ...) {L"" #name, L"" #parent},
#include "VelaModelInterface/BuiltInCategoryUniIdentities.def"
#define CATEGORY_CONSTANT(name, ...)
#define CHILD_CATEGORY_CONSTANT(name, parent, ...) {L"" #name, L"" #parent},
#include "QxModelBase/QuarrixCategoryUniIdentities.def"
};

void InsertBuiltInCategories(vela::Document& document)
{
    std::map<std::wstring, std::wstring> parentOf;
    for (const ParentLink& link : kDeclaredParents)
        parentOf[link.child] = link.parent;
    vela::CategoryLibrary* library = document.GetCategoryLibrary();
    for (const auto& entry : qx::CategoryIdentityNames::All())
    {
        const auto parent = parentOf.find(entry.name);
        if (parent == parentOf.end())
            library->InsertCategory(vela::MakeOwner<vela::Category>(*entry.identity, entry.name));
        else
            library->InsertCategory(vela::OwnerPtr<vela::ICategory>(
                new vela::Category(*entry.identity, entry.name, *qx::CategoryIdentityNames::Find(parent->second))));
    }
}

const bool registered = []
{
    vela::Document::RegisterNewDocumentHook(InsertBuiltInCategories);
    return true;
}();
} // namespace
