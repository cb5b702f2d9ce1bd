// Folders the platform knows of.
#include "VelaDevService/FileSystem.h"

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <cstdlib>

#ifndef VELA_DEFAULT_SDK_DIR
#define VELA_DEFAULT_SDK_DIR ""
#endif

namespace vela
{
namespace
{
std::wstring& SdkOverride()
{
    static std::wstring folder;
    return folder;
}

const testcontrol::ResetRegistrar reset([] { SdkOverride().clear(); });

std::wstring WithTrailingSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\')
        folder.push_back(L'/');
    return folder;
}
} // namespace

std::wstring FileSystem::GetSdkDirPath()
{
    if (!SdkOverride().empty())
        return WithTrailingSeparator(SdkOverride());
    if (const char* fromEnvironment = std::getenv("VELA_SDK_DIR"); fromEnvironment && *fromEnvironment)
        return WithTrailingSeparator(StringUtil::FromUtf8(fromEnvironment));
    return WithTrailingSeparator(StringUtil::FromUtf8(VELA_DEFAULT_SDK_DIR));
}

void FileSystem::SetSdkDirPath(const std::wstring& folder)
{
    SdkOverride() = folder;
}
} // namespace vela
