// The identity of a stored class: a GUID made from the class's name.
#include "VelaDatabase/ClassId.h"

#include "VelaDevService/StringUtil.h"

namespace vela
{
ClassId::ClassId() : guid(GuidUtils::GetInvalid()) {}

ClassId::ClassId(const std::wstring& className)
    : guid(GuidUtils::FromName("vela::ClassId:" + StringUtil::ToUtf8(className))), className(className)
{
}
} // namespace vela
