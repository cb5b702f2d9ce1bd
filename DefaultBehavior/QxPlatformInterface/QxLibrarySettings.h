// Settings of the library that a deployment may change without a new build.
#pragma once

#include <string>

namespace qx::detail
{
/// The support group's contact number shown when a project-version file cannot be read: the environment
/// variable QX_SUPPORT_GROUP_CONTACT when it is set and not empty, else "88888888".
std::wstring SupportGroupContact();
} // namespace qx::detail
