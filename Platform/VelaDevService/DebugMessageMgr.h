// Developer debug warnings: recorded for tests, printed to standard error when VELA_DEBUG_WARNINGS is on.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>
#include <vector>

namespace vela
{
struct VELA_API DebugMessage
{
    std::string file; ///< base name of the source file
    int line = 0;
    std::string function;
    std::wstring message;
    std::wstring author;
    std::wstring date;
};

class VELA_API DebugMessageMgr
{
public:
    static DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const std::string& file, int line, const std::string& function, const std::wstring& message,
                       const std::wstring& author, const std::wstring& date);

    /// The warnings raised while call recording is on, in order.
    const std::vector<DebugMessage>& GetWarnings() const { return warnings; }
    void ClearWarnings() { warnings.clear(); }

private:
    DebugMessageMgr();

    bool print; // VELA_DEBUG_WARNINGS, read once when the manager is first used
    std::vector<DebugMessage> warnings;
};
} // namespace vela
