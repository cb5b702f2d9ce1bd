// What an element offers about its types: the types it may use and switching it to another.
#pragma once

#include "VelaFoundation/ElementId.h"

#include <vector>

namespace qx
{
class VELA_API IQxTypeGetAndSwitchBehavior
{
public:
    virtual ~IQxTypeGetAndSwitchBehavior();
    /// The types of the owner's category, in id order; empty without an owner.
    virtual std::vector<vela::ElementId> GetAllElementType() const = 0;
    /// Makes the owner use the type; false, changing nothing, without an owner or for an id that names no type
    /// of the owner's category.
    virtual bool SwitchTypeOfElement(const vela::ElementId& typeId) = 0;
    virtual bool IsAllowedChangeAndSwitchTypeOfElement() const = 0;
    /// Whether a new type may be made from a generic one for the owner.
    virtual bool IsAllowedGenericTypeCreateType() const = 0;
    /// The type the owner uses, or the invalid id.
    virtual vela::ElementId GetUsedElementType() const = 0;
};
} // namespace qx
