// A category of a document's category library.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <string>

namespace vela
{
class VELA_API ICategory
{
public:
    virtual ~ICategory();
    virtual const UniIdentity& GetUid() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual bool HasParent() const = 0;
    /// May be invalid even when HasParent answers true.
    virtual const UniIdentity& GetParentUid() const = 0;
};
} // namespace vela
