// Joining folder and file names.
#include "VelaDevService/FilePath.h"

namespace vela
{
std::wstring FilePath::Combine(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    const wchar_t last = folder.back();
    return (last == L'/' || last == L'\\') ? folder + name : folder + L'/' + name;
}
} // namespace vela
