// What the file system says about one path.
#include "VelaDevService/FileInfo.h"

#include "VelaDevService/StringUtil.h"

#include <filesystem>

namespace vela
{
// Takes a snapshot of one path at construction; later changes on disk do not reach the fields.
// Links are followed, and a failed query counts as not existing.
FileInfo::FileInfo(const std::wstring& path) : path(path)
{
    std::error_code error;
    const std::filesystem::path p(StringUtil::ToUtf8(path));
    const auto status = std::filesystem::status(p, error);
    exists = !error && std::filesystem::exists(status);
    isFile = exists && std::filesystem::is_regular_file(status);
    isDirectory = exists && std::filesystem::is_directory(status);
    if (isFile)
    {
        // A failed file_size returns the largest uintmax_t, hence the return to 0.
        size = std::filesystem::file_size(p, error);
        if (error)
            size = 0;
    }
}
} // namespace vela
