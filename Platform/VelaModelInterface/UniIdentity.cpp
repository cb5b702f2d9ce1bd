// Identity of a category or of an element implementation, holding a GUID.
#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
UniIdentity UniIdentity::Create()
{
    return UniIdentity(GuidUtils::Create());
}
bool UniIdentity::IsValid() const
{
    return GuidUtils::IsValid(guid);
}
bool UniIdentity::HasSameValue(const UniIdentity& other) const
{
    return guid == other.guid;
}
std::wstring UniIdentity::GetGuidString() const
{
    return GuidUtils::ToString(guid);
}
bool operator==(const UniIdentity& a, const UniIdentity& b)
{
    return a.guid == b.guid;
}
bool operator<(const UniIdentity& a, const UniIdentity& b)
{
    return a.guid < b.guid;
}
} // namespace vela
