// Folders the platform knows of.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class VELA_API FileSystem
{
public:
    /// The SDK folder, ending with "/": the setting SetSdkDirPath, else the environment variable
    /// VELA_SDK_DIR, else the SDK folder found from the running program's folder where the build and the
    /// installation put it ("../share/QxPlatformInterface/Sdk/").
    static std::wstring GetSdkDirPath();
    /// Overrides the SDK folder; an empty text returns to the default.
    static void SetSdkDirPath(const std::wstring& folder);
};
} // namespace vela
