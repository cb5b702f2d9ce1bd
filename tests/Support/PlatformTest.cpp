// Fixtures that give each test a clean platform and, where needed, a fresh document.
#include "Support/PlatformTest.h"

#include "VelaDevService/StringUtil.h"

namespace qxtest
{
std::vector<std::string> WarningLines()
{
    std::vector<std::string> lines;
    for (const auto& warning : vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        lines.push_back(warning.function + ": " + vela::StringUtil::ToUtf8(warning.message));
    return lines;
}

void ClearWarnings()
{
    vela::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
}
} // namespace qxtest
