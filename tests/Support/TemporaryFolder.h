// A fresh folder in the system's temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include "VelaDevService/StringUtil.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qxtest
{
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxtest-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    const std::filesystem::path& Root() const { return root; }
    /// A path below the folder, as the platform takes it.
    std::wstring Path(const std::string& relative = "") const
    {
        return vela::StringUtil::FromUtf8((relative.empty() ? root : root / relative).string());
    }
    /// Writes the bytes to a file below the folder, making the folders on the way, and gives its path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const
    {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

private:
    std::filesystem::path root;
};
} // namespace qxtest
