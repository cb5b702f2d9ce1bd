// A category of a document's category library.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/UniIdentity.h"

#include <string>

namespace vela
{
class VELA_API ICategory
{
public:
    virtual ~ICategory();
    /// A new category without parent; the first text is its name, the second its description.
    static OwnerPtr<ICategory> Create(const UniIdentity& uid, const std::wstring& name,
                                      const std::wstring& description);
    /// A new category of the parent given.
    static OwnerPtr<ICategory> Create(const UniIdentity& uid, const UniIdentity& parent, const std::wstring& name,
                                      const std::wstring& description);

    virtual const UniIdentity& GetUid() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual const std::wstring& GetDescription() const = 0;
    virtual bool HasParent() const = 0;
    /// May be invalid even when HasParent answers true.
    virtual const UniIdentity& GetParentUid() const = 0;
};
} // namespace vela
