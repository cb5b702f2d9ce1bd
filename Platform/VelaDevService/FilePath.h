// Joining folder and file names.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class VELA_API FilePath
{
public:
    /// The folder and the name joined by one "/"; no separator is added when the folder is empty or
    /// already ends with "/" or "\".
    static std::wstring Combine(const std::wstring& folder, const std::wstring& name);
};
} // namespace vela
