// A document's element-visibility filters, owned and found by name.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IElementVisibilityFilter;

class VELA_API IElementVisibilityFilterManager
{
public:
    virtual ~IElementVisibilityFilterManager();
    virtual IElementVisibilityFilter* GetElementVisibilityFilter(const std::wstring& name) = 0;
    virtual const IElementVisibilityFilter* GetElementVisibilityFilter(const std::wstring& name) const = 0;
    /// Takes the filter over; true when it was added.
    virtual bool AddElementVisibilityFilter(OwnerPtr<IElementVisibilityFilter> filter) = 0;
    /// True when a filter of that name was removed.
    virtual bool DeleteElementVisibilityFilter(const std::wstring& name) = 0;
};
} // namespace vela
