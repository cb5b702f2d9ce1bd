// Folders the platform knows of.
#include "VelaDevService/FileSystem.h"

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <cstdlib>
#include <filesystem>

// Where the SDK folder is from the program's folder, in the build tree and once installed.
#ifndef VELA_SDK_DIR_FROM_PROGRAM
#define VELA_SDK_DIR_FROM_PROGRAM "../share/QxPlatformInterface/Sdk"
#endif

namespace vela
{
namespace
{
// Finds the SDK folder by trying three sources in order: an override kept in a function-local
// static, an environment variable, and a path worked out from the running program. Nothing is
// cached, so a new override counts from the next call.
std::wstring& SdkOverride()
{
    static std::wstring folder;
    return folder;
}

const testcontrol::ResetRegistrar reset([] { SdkOverride().clear(); });

// An empty folder stays empty, since a lone "/" would name the root.
std::wstring WithTrailingSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\')
        folder.push_back(L'/');
    return folder;
}

std::wstring BesideProgram()
{
    std::error_code error;
    // On Linux this link names the running executable, so the result does not hang on the current
    // folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return L"";
    // Normalizing is done on the text alone: with the default macro, a program in /opt/app/bin
    // gives /opt/app/share/QxPlatformInterface/Sdk.
    return StringUtil::FromUtf8((program.parent_path() / VELA_SDK_DIR_FROM_PROGRAM).lexically_normal().string());
}
} // namespace

std::wstring FileSystem::GetSdkDirPath()
{
    if (!SdkOverride().empty())
        return WithTrailingSeparator(SdkOverride());
    if (const char* fromEnvironment = std::getenv("VELA_SDK_DIR"); fromEnvironment && *fromEnvironment)
        return WithTrailingSeparator(StringUtil::FromUtf8(fromEnvironment));
    return WithTrailingSeparator(BesideProgram());
}

void FileSystem::SetSdkDirPath(const std::wstring& folder)
{
    SdkOverride() = folder;
}
} // namespace vela
