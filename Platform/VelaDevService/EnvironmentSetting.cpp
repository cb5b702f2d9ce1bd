// Settings read from the environment.
#include "VelaDevService/EnvironmentSetting.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace vela
{
// Looks the switch up afresh at each call and compares a lowercased copy of the whole value with
// the off words, so "OFF" is off while "off " with a trailing space is on.
bool EnvironmentSetting::IsOn(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return false;
    std::string text(value);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* off : {"", "0", "false", "no", "off"})
        if (text == off)
            return false;
    return true;
}
} // namespace vela
