// A property added to a stored class's schema: objects stored before the change get it with a start value.
#pragma once

#include "VelaDatabase/NdbPropertyChangeBase.h"

namespace vela
{
/// The first code is the type of the property's value, the second its size in bytes; the platform reads
/// type 1 (a yes/no, which starts as no) and type 9 (a GUID, which starts as the invalid GUID). The two
/// bytes are flags that the platform keeps and shows; construction leaves both 0.
class VELA_API NdbAddPropertyChange : public NdbPropertyChangeBase
{
public:
    static constexpr std::int32_t BooleanType = 1;
    static constexpr std::int32_t GuidType = 9;

    NdbAddPropertyChange(std::int32_t leadingField, const std::wstring& propertyName, const GUID& propertyGuid,
                         const ClassId& ownerClassId, std::int32_t firstCode, std::int32_t secondCode);
    ~NdbAddPropertyChange() override;

    std::shared_ptr<const NdbPropertyChangeBase> Copy() const override;

    std::int32_t GetFirstCode() const { return firstCode; }
    std::int32_t GetSecondCode() const { return secondCode; }
    std::uint8_t GetFirstByte() const { return firstByte; }
    std::uint8_t GetSecondByte() const { return secondByte; }
    void SetFirstByte(std::uint8_t value) { firstByte = value; }
    void SetSecondByte(std::uint8_t value) { secondByte = value; }

private:
    std::int32_t firstCode;
    std::int32_t secondCode;
    std::uint8_t firstByte = 0;
    std::uint8_t secondByte = 0;
};
} // namespace vela
