// The identity of a stored class: a GUID made from the class's name.
#pragma once

#include "VelaDevService/Guid.h"

#include <string>

namespace vela
{
class VELA_API ClassId
{
public:
    /// The invalid id.
    ClassId();
    /// The id of the class of that qualified name; the same on every machine.
    explicit ClassId(const std::wstring& className);

    const GUID& GetGuid() const { return guid; }
    const std::wstring& GetClassName() const { return className; }
    bool IsValid() const { return GuidUtils::IsValid(guid); }

    friend bool operator==(const ClassId& a, const ClassId& b) { return a.guid == b.guid; }
    friend bool operator!=(const ClassId& a, const ClassId& b) { return !(a == b); }
    friend bool operator<(const ClassId& a, const ClassId& b) { return a.guid < b.guid; }

private:
    GUID guid;
    std::wstring className;
};
} // namespace vela
