// Log files of the platform, in a folder that is a setting.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vela
{
enum class LogTypeOfLogManager : int
{
    Trace = 0,
    Debug = 1,
    Info = 2,
    Notice = 3,
    Warning = 4,
    Error = 5,
    Fatal = 6,
};

/// One log file; lines are appended as UTF-8 "<type>\t<text>".
class VELA_API LogFile
{
public:
    explicit LogFile(std::wstring path) : path(std::move(path)) {}

    void WriteLine(LogTypeOfLogManager type, const std::wstring& text, bool withTime);

    const std::wstring& GetPath() const { return path; }
    /// The texts written through this object, in order.
    const std::vector<std::wstring>& GetWrittenLines() const { return written; }

private:
    std::wstring path;
    std::vector<std::wstring> written;
};

class VELA_API LogManager
{
public:
    /// The log of that name in that folder, made on first use. An empty name means "vela.log"; an empty
    /// folder means the log folder setting. With truncate the file starts empty.
    static LogFile* CreateOrGetForWrite(const std::wstring& name, const std::wstring& folder, bool truncate);

    /// The log folder: SetLogFolder, else VELA_LOG_DIR, else "vela-logs" in the system's temporary folder.
    static std::wstring GetLogFolder();
    static void SetLogFolder(const std::wstring& folder);

    /// Every text written to any log since the last reset, in order.
    static std::vector<std::wstring> GetAllWrittenLines();
    static void Reset();
};
} // namespace vela
