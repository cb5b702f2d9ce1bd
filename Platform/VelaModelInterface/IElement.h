// An element of a document and its basic information.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/IDbObject.h"
#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
// An element keeps its category and name behind a separate information object, reached through
// GetBasicInformation. Concrete elements must also supply GetCloneBehavior, which stays pure from
// IDbObject.
class VELA_API IElementBasicInformation
{
public:
    virtual ~IElementBasicInformation();
    virtual const UniIdentity& GetCategoryUid() const = 0;
    virtual void SetCategoryUid(const UniIdentity& category) = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
};

class VELA_API IElement : public IDbObject
{
public:
    ~IElement() override;
    VELA_DECLARE_QUERY_OBJECT()

    virtual IElementBasicInformation* GetBasicInformation() = 0;
    // Through a const element the category and name can be read but not set.
    virtual const IElementBasicInformation* GetBasicInformation() const = 0;
    virtual ElementId GetElementId() const = 0;
};
} // namespace vela
