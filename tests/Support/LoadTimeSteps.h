// The steps this process noted while it loaded, and those the library takes: its nine upgraders among them.
#pragma once

#include "VelaFoundation/LoadSequence.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qxtest
{
/// The noted steps up to the version separator, the library's last; what tests register comes after it.
inline std::vector<std::wstring> LoadTimeSteps()
{
    const auto& steps = vela::LoadSequence::Get();
    const auto separator = std::find(steps.begin(), steps.end(), L"version separator");
    return separator == steps.end() ? steps : std::vector<std::wstring>(steps.begin(), separator + 1);
}

/// The library's steps with the handler's step given; each upgrader lands before or after the class-schema
/// change as its row says.
inline std::vector<std::wstring> ExpectedLoadTimeSteps(const std::wstring& handlerStep)
{
    return {
        L"group names",
        L"group list",
        handlerStep,
        L"upgrader DoorOrWindowDocUpgrade20200831",
        L"upgrader UpdateKPACategory20201021",
        L"upgrader MasonryWallDocUpgrade20200815",
        L"upgrader interactionComponentsUpgrader20210203",
        L"upgrader updateSiteArea20201110",
        L"upgrader WallDocUpgrade20200815",
        L"class-schema change qx::QxSimplifiedParameterOverrider 2",
        L"upgrader StructurePlateDocUpgrade20210121",
        L"upgrader updateTopography20201112",
        L"upgrader DocUpgrade0",
        L"version separator",
    };
}
} // namespace qxtest
