// What the file system says about one path.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <cstdint>
#include <string>

namespace vela
{
class VELA_API FileInfo
{
public:
    explicit FileInfo(const std::wstring& path);

    bool exists = false; ///< the path names something
    bool isFile = false; ///< the path names a regular file (or a link to one)
    bool isDirectory = false;
    std::uintmax_t size = 0;
    std::wstring path;
};
} // namespace vela
