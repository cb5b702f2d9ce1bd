// Files for the open and save families: a path of this run, reading a file whole, and the peak memory of a call.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qxbench
{
/// A path in the temporary folder, unique to this process.
inline std::string FilePath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("qxbench-" + std::to_string(::getpid()) + "-" + name)).string();
}

/// Removes a project file that a save wrote, with the lock file the save left beside it.
inline void RemoveProject(const std::string& path)
{
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".lock");
}

inline std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The most memory the process held at once during the call, beyond what it held before (Linux).
template <class Call> double PeakBytesOf(const Call& call)
{
    const auto status = [](const char* field)
    {
        std::ifstream in("/proc/self/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(field, 0) == 0)
                return std::stod(line.substr(std::string(field).size())) * 1024.0;
        return 0.0;
    };
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // lets the high-water mark start from here
    const double before = status("VmRSS:");
    call();
    return status("VmHWM:") - before;
}
} // namespace qxbench
