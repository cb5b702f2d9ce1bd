// Fuzzes the version comparison: two versions from the input (split at its first line feed, each byte one
// character), compared both ways and with themselves.
#include "Support/QxDocUtilsTestAccess.h"

#include "VelaDevService/DebugMessageMgr.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
bool Compare(const std::wstring& first, const std::wstring& second, bool& higher)
{
    higher = true;
    const bool compared = qx::QxDocUtilsTestAccess::CompareVersion(first, second, higher);
    if (!compared && higher)
        std::abort();
    return compared;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring first;
    std::wstring second;
    std::wstring* into = &first;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (data[i] == '\n' && into == &first)
            into = &second;
        else
            into->push_back(static_cast<wchar_t>(data[i]));
    }

    bool higher = false;
    bool lower = false;
    const bool forward = Compare(first, second, higher);
    const bool backward = Compare(second, first, lower);
    if (higher && lower)
        std::abort();
    if (forward && higher && first == second)
        std::abort();
    bool self = false;
    if (Compare(first, first, self) && self)
        std::abort();
    // Only a version that cannot be read stops a comparison, whichever side it is on.
    if (forward && !backward)
        std::abort();
    // The warnings are recorded; keep the record from growing over a long run.
    vela::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return 0;
}
