// Fixtures that give each test a clean platform and, where needed, a fresh document.
#include "Support/PlatformTest.h"

#include "VelaDevService/StringUtil.h"

namespace qxtest
{
namespace
{
// Every test may look at the calls and warnings the platform received, so a test process records them all.
const bool recording = []
{
    vela::testcontrol::SetCallRecording(true);
    return true;
}();
} // namespace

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
