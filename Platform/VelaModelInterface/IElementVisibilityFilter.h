// A named filter that decides which elements of a document a view shows and lets the user edit.
#pragma once

#include "VelaDevService/Guid.h"
#include "VelaModelInterface/IDbObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vela
{
class IElement;
class IModelView;

class VELA_API IElementVisibilityFilter : public IDbObject
{
public:
    ~IElementVisibilityFilter() override;
    VELA_DECLARE_QUERY_OBJECT()

    /// The identity of the filter's class.
    virtual GUID GetClassGuid() = 0;
    /// How the filter is stored; a filter that a document keeps answers an IFilterSerializationBehavior.
    ISerializationBehavior* GetSerializationBehavior() const override = 0;
    ICloneBehavior* GetCloneBehavior() const override = 0;
    /// The name under which a document's filter manager holds the filter.
    virtual std::wstring GetName() = 0;
    virtual bool IsElementVisible(const IModelView* view, const IElement* element) const = 0;
    virtual bool IsElementEditable(const IModelView* view, const IElement* element) const = 0;
    virtual void EnableFilter(bool enable) = 0;
    virtual bool IsFilterEnabled() const = 0;
    /// The name shown to the user.
    virtual std::wstring GetDisplayName() = 0;
};

/// How a filter kind is stored with its document: the kind's name (ElementVisibilityFilterKinds makes the kind
/// again from it) and the fields that the kind adds to what the filter interface shows.
class VELA_API IFilterSerializationBehavior : public ISerializationBehavior
{
public:
    ~IFilterSerializationBehavior() override;
    virtual void SaveFields(nlohmann::json& out) const = 0;
    /// Replaces the kind's state; throws a JSON error for fields that the kind did not write.
    virtual void LoadFields(const nlohmann::json& in) = 0;
};
} // namespace vela
