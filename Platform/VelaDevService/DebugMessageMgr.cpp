// Developer debug warnings: recorded for tests, printed to standard error when VELA_DEBUG_WARNINGS is on.
#include "VelaDevService/DebugMessageMgr.h"

#include "VelaDevService/EnvironmentSetting.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <cstdio>

namespace vela
{
namespace
{
// Gathers debug warnings in one process-wide manager, which can print them to standard error and
// keep them in a list. The two outlets are independent: printing is settled once, at construction,
// while recording is asked about at each call, and with both off the call returns before building
// anything. The callback registered here empties the list and leaves the print choice as it was.
const testcontrol::ResetRegistrar reset([] { DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings(); });
}

DebugMessageMgr::DebugMessageMgr() : print(EnvironmentSetting::IsOn("VELA_DEBUG_WARNINGS")) {}

DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr()
{
    static DebugMessageMgr manager;
    return &manager;
}

void DebugMessageMgr::ShowDebugWarn(const std::string& file, int line, const std::string& function,
                                    const std::wstring& message, const std::wstring& author, const std::wstring& date)
{
    const bool record = testcontrol::IsCallRecording();
    if (!print && !record)
        return;
    // Either kind of slash counts, so "a/b\c.cpp" is cut to "c.cpp".
    const auto slash = file.find_last_of("/\\");
    DebugMessage warning{
        slash == std::string::npos ? file : file.substr(slash + 1), line, function, message, author, date};
    if (print)
        std::fprintf(stderr, "debug warning %s:%d %s: %s\n", warning.file.c_str(), line, function.c_str(),
                     StringUtil::ToUtf8(message).c_str());
    // Recording comes last, because the move gives up the warning's strings and the print above
    // still reads its file name.
    if (record)
        warnings.push_back(std::move(warning));
}
} // namespace vela
