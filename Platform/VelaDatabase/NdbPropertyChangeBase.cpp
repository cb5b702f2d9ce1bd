// A change to one property of a stored class's schema.
#include "VelaDatabase/NdbPropertyChangeBase.h"

namespace vela
{
NdbPropertyChangeBase::NdbPropertyChangeBase(std::int32_t leadingField, const std::wstring& propertyName,
                                             const GUID& propertyGuid, const ClassId& ownerClassId)
    : leadingField(leadingField), propertyName(propertyName), propertyGuid(propertyGuid), ownerClassId(ownerClassId)
{
}

NdbPropertyChangeBase::~NdbPropertyChangeBase() = default;
} // namespace vela
