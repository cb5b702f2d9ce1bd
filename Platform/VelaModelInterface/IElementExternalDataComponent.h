// An element's external data: at most one object under each key, owned by the component.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IExternalData.h"

#include <string>
#include <vector>

namespace vela
{
class VELA_API IElementExternalDataComponent
{
public:
    virtual ~IElementExternalDataComponent();
    /// What is stored under the key, or null.
    virtual IExternalData* GetExternalData(const std::wstring& key) = 0;
    virtual const IExternalData* GetExternalData(const std::wstring& key) const = 0;
    /// Stores the data under the key, taking ownership and destroying what was there; an empty owner is
    /// refused (false) and the key left as it was.
    virtual bool SetExternalData(const std::wstring& key, OwnerPtr<IExternalData> data) = 0;
    /// The keys in use, in order.
    virtual std::vector<std::wstring> GetExternalDataKeys() const = 0;
};
} // namespace vela
