// Settings read from the environment.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
class VELA_API EnvironmentSetting
{
public:
    /// Whether the switch named is on: unset, empty, "0", "false", "no" and "off" (in any case) are off,
    /// anything else is on.
    static bool IsOn(const char* name);
};
} // namespace vela
