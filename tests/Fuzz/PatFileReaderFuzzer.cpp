// Feeds arbitrary bytes to the PAT reader: it must never crash, and what it keeps must be well formed.
#include "VelaModel/PatFileReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
bool Finite(const vela::FillPatternLine& line)
{
    for (const double value : {line.angle, line.originX, line.originY, line.deltaX, line.deltaY})
        if (!std::isfinite(value))
            return false;
    for (const double dash : line.dashes)
        if (!std::isfinite(dash))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& pattern : vela::PatFileReader::Parse(text))
    {
        if (!pattern || pattern->GetName().empty())
            __builtin_trap();
        for (const auto& line : pattern->GetLines())
            if (!Finite(line))
                __builtin_trap();
    }
    return 0;
}
