// The sizes every benchmark family runs over, and identities to fill them with.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace qxbench
{
/// N = 10^2 ... top, one decade apart, so that each N has its t(N)/t(N/10).
inline void DecadesUpTo(benchmark::internal::Benchmark* family, std::int64_t top)
{
    for (std::int64_t n = 100; n <= top; n *= 10)
        family->Arg(n);
    family->Unit(benchmark::kMicrosecond);
}

inline void Decades(benchmark::internal::Benchmark* family)
{
    DecadesUpTo(family, 100000);
}

/// For the roads that are linear and whose data fits in memory at a million.
inline void DecadesToMillion(benchmark::internal::Benchmark* family)
{
    DecadesUpTo(family, 1000000);
}

inline std::vector<vela::UniIdentity> Identities(std::int64_t count)
{
    std::vector<vela::UniIdentity> identities;
    identities.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        identities.push_back(vela::UniIdentity::Create());
    return identities;
}
} // namespace qxbench
