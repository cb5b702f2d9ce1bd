// A folder of its own for one test, removed with everything in it when the test ends.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace qxtest
{
class TempFolder
{
public:
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("qx-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    /// Writes the bytes to a file of the folder and gives its path.
    std::filesystem::path Write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc) << contents;
        return path / name;
    }

    const std::filesystem::path path;

private:
    static inline std::atomic<int> counter{0};
};
} // namespace qxtest
