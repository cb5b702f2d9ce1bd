// The class-schema change of the parameter overrider to version 2, inserted while the library loads.
#include "QxInitPriority.h"
#include "QxModelBase/QxSimplifiedParameterOverrider.h"
#include "VelaDatabase/NdbAddPropertyChange.h"
#include "VelaDatabase/NdbUpgradeManager.h"

namespace qx
{
namespace
{
struct PropertyRecord
{
    std::int32_t leadingField;
    const wchar_t* propertyName;
    std::int32_t firstCode;
    std::int32_t secondCode;
    std::uint8_t firstByte;
    std::uint8_t secondByte;
};

// Both carry the invalid property GUID and the overrider's class id.
const PropertyRecord ValidatorProperties[] = {
    {0, L"OverridingShouldGetValidator", 1, 1, 3, 1},
    {0, L"OverridedValidator", 9, 16, 0, 0},
};

void AddValidatorPropertyChanges(const vela::ClassId& id, vela::NdbClassSchemaChange& change)
{
    for (const PropertyRecord& property : ValidatorProperties)
    {
        vela::NdbAddPropertyChange record(property.leadingField, property.propertyName, vela::GuidUtils::GetInvalid(),
                                          id, property.firstCode, property.secondCode);
        // Construction leaves both bytes 0; only records that need others get them set.
        if (property.firstByte != 0 || property.secondByte != 0)
        {
            record.SetFirstByte(property.firstByte);
            record.SetSecondByte(property.secondByte);
        }
        change.AddPropertyChange(record);
    }
}

struct ClassSchemaChangeRegistrar
{
    ClassSchemaChangeRegistrar()
    {
        const vela::ClassId id = QxSimplifiedParameterOverrider::GetClassId();
        vela::NdbClassSchemaChange change(2);
        AddValidatorPropertyChanges(id, change);
        vela::NdbUpgradeManager::GetInstance()->InsertClassSchemaChange(id, change);
    }
};

const ClassSchemaChangeRegistrar registrar QX_INIT_PRIORITY(ClassSchemaChange);
} // namespace
} // namespace qx
