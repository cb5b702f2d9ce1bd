// Settings of the library that a deployment may change without a new build.
#include "QxLibrarySettings.h"

#include "VelaDevService/StringUtil.h"

#include <cstdlib>

namespace qx::detail
{
std::wstring SupportGroupContact()
{
    if (const char* fromEnvironment = std::getenv("QX_SUPPORT_GROUP_CONTACT"); fromEnvironment && *fromEnvironment)
        return vela::StringUtil::FromUtf8(fromEnvironment);
    return L"88888888";
}
} // namespace qx::detail
