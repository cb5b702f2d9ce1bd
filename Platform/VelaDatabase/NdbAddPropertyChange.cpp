// A property added to a stored class's schema: objects stored before the change get it with a start value.
#include "VelaDatabase/NdbAddPropertyChange.h"

namespace vela
{
NdbAddPropertyChange::NdbAddPropertyChange(std::int32_t leadingField, const std::wstring& propertyName,
                                           const GUID& propertyGuid, const ClassId& ownerClassId,
                                           std::int32_t firstCode, std::int32_t secondCode)
    : NdbPropertyChangeBase(leadingField, propertyName, propertyGuid, ownerClassId), firstCode(firstCode),
      secondCode(secondCode)
{
}

NdbAddPropertyChange::~NdbAddPropertyChange() = default;

std::shared_ptr<const NdbPropertyChangeBase> NdbAddPropertyChange::Copy() const
{
    return std::make_shared<NdbAddPropertyChange>(*this);
}
} // namespace vela
