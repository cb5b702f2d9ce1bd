// Log files of the platform, in a folder that is a setting.
#include "VelaDevService/LogManager.h"

#include "VelaDevService/FilePath.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ctime>

namespace vela
{
namespace
{
// Keeps one LogFile per path in a process-wide state and sends every line both to memory and to
// disk. The folder is worked out when a log is requested, so changing the setting leaves logs
// already handed out at their old path. The state owns the LogFile objects, and callers hold plain
// pointers that are good only until Reset.
struct LogState
{
    std::wstring folderSetting;
    std::map<std::wstring, std::unique_ptr<LogFile>> logs;
    std::vector<std::wstring> allLines;
};

LogState& State()
{
    static LogState state;
    return state;
}

const testcontrol::ResetRegistrar reset([] { LogManager::Reset(); });
} // namespace

void LogFile::WriteLine(LogTypeOfLogManager type, const std::wstring& text, bool withTime)
{
    // Both lists are filled before the file is touched, so the text is recorded even if the file
    // cannot be opened.
    written.push_back(text);
    State().allLines.push_back(text);
    // Opened for each line and closed on return, so the line has left the stream's buffer by then.
    std::ofstream out(StringUtil::ToUtf8(path), std::ios::app | std::ios::binary);
    if (withTime)
    {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char stamp[32];
        // The stamp is in UTC and ends with its own tab, which makes the type the second column
        // instead of the first.
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S\t", std::gmtime(&now));
        out << stamp;
    }
    out << static_cast<int>(type) << '\t' << StringUtil::ToUtf8(text) << '\n';
}

LogFile* LogManager::CreateOrGetForWrite(const std::wstring& name, const std::wstring& folder, bool truncate)
{
    const std::wstring dir = folder.empty() ? GetLogFolder() : folder;
    const std::wstring path = FilePath::Combine(dir, name.empty() ? std::wstring(L"vela.log") : name);
    // The key is the path's text, so two spellings of one file get separate logs. Indexing adds an
    // empty slot for a new path.
    auto& slot = State().logs[path];
    if (!slot)
    {
        std::error_code ignored;
        // A failure here is not reported; the log object is made all the same.
        std::filesystem::create_directories(StringUtil::ToUtf8(dir), ignored);
        slot = std::make_unique<LogFile>(path);
    }
    // Opening the unnamed stream empties the file and closes it at once. Lines the LogFile holds
    // in memory stay.
    if (truncate)
        std::ofstream(StringUtil::ToUtf8(path), std::ios::trunc | std::ios::binary);
    return slot.get();
}

std::wstring LogManager::GetLogFolder()
{
    if (!State().folderSetting.empty())
        return State().folderSetting;
    if (const char* fromEnvironment = std::getenv("VELA_LOG_DIR"); fromEnvironment && *fromEnvironment)
        return StringUtil::FromUtf8(fromEnvironment);
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    return StringUtil::FromUtf8(((error ? std::filesystem::path("/tmp") : temp) / "vela-logs").string());
}

void LogManager::SetLogFolder(const std::wstring& folder)
{
    State().folderSetting = folder;
}

std::vector<std::wstring> LogManager::GetAllWrittenLines()
{
    return State().allLines;
}

void LogManager::Reset()
{
    State().folderSetting.clear();
    // Destroys the LogFile objects, so pointers from CreateOrGetForWrite must not be used
    // afterwards. The files on disk remain.
    State().logs.clear();
    State().allLines.clear();
}
} // namespace vela
