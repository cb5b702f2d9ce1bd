// A change to one property of a stored class's schema.
#pragma once

#include "VelaDatabase/ClassId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vela
{
/// What every property change names: a leading field (0 for the changes made so far), the property's
/// name and GUID, and the class that owns it.
class VELA_API NdbPropertyChangeBase
{
public:
    NdbPropertyChangeBase(std::int32_t leadingField, const std::wstring& propertyName, const GUID& propertyGuid,
                          const ClassId& ownerClassId);
    virtual ~NdbPropertyChangeBase();

    /// A copy of the change as its own kind.
    virtual std::shared_ptr<const NdbPropertyChangeBase> Copy() const = 0;

    std::int32_t GetLeadingField() const { return leadingField; }
    const std::wstring& GetPropertyName() const { return propertyName; }
    const GUID& GetPropertyGuid() const { return propertyGuid; }
    const ClassId& GetOwnerClassId() const { return ownerClassId; }

private:
    std::int32_t leadingField;
    std::wstring propertyName;
    GUID propertyGuid;
    ClassId ownerClassId;
};
} // namespace vela
