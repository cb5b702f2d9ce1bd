// Console output of the benchmarks, followed by each family's growth and its ratio to its baseline.
#include "RatioReporter.h"

#include <cstdio>
#include <cstdlib>

namespace qxbench
{
namespace
{
// Passes all results to the normal console output and keeps one time per family and N for a
// closing table. ReportRuns turns each usable run into a name and a time in seconds, Record files
// it under its family, and Finalize prints the table once the library's own output is done. A
// family finds its baseline purely by name, with this suffix appended.
const std::string kBaseline = "/baseline";

// The size test comes first because a shorter name would make the unsigned subtraction wrap and
// compare throw. A name that is only the suffix has no family in front and does not count.
bool IsBaseline(const std::string& family)
{
    return family.size() > kBaseline.size() &&
           family.compare(family.size() - kBaseline.size(), kBaseline.size(), kBaseline) == 0;
}

std::string Human(double seconds)
{
    // Ordered from large to small, as the first unit not above the value wins: 0.0025 s fails 1.0,
    // passes 1e-3 and prints "2.5 ms". The last row's 0.0 takes whatever is smaller, down to zero.
    static const struct
    {
        double scale;
        const char* unit;
    } units[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {0.0, "ns"}};
    char text[32];
    for (const auto& unit : units)
        if (seconds >= unit.scale)
        {
            // The 0.0 of the last row is only a threshold and cannot be a divisor, so nanoseconds
            // get their real scale here.
            const double scale = unit.scale > 0.0 ? unit.scale : 1e-9;
            std::snprintf(text, sizeof text, "%.3g %s", seconds / scale, unit.unit);
            break;
        }
    return text;
}

std::string Ratio(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports)
    {
        if (run.error_occurred)
            continue;
        // Repetitions also yield aggregates such as the mean and the standard deviation. Recorded,
        // they would overwrite the times of the same name.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        // A family that waits on the disk (a save's flushes) is timed by the clock on the wall.
        const bool wallTime = run.run_name.time_type == "real_time";
        const double time = wallTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        // Built from function and arguments only, so that N stays the last part of the name; a
        // suffix such as "/real_time" would make Record drop the run.
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        // The adjusted time is per iteration in the run's own unit and the multiplier is units per
        // second, so 2.5 ms / 1000 gives 0.0025 s.
        Record(name, time / benchmark::GetTimeUnitMultiplier(run.time_unit), median);
    }
}

void RatioReporter::Record(const std::string& name, double seconds, bool isMedian)
{
    // "OpenElements/baseline/1000" splits at the last slash into family "OpenElements/baseline"
    // and N = 1000. Names whose last part is not a number stay out of the table.
    const auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return;
    char* end = nullptr;
    const long long n = std::strtoll(name.c_str() + slash + 1, &end, 10);
    if (*end != '\0')
        return;
    // A median replaces the single runs of its name; later single runs do not replace a median.
    if (fromMedian[name] && !isMedian)
        return;
    fromMedian[name] = isMedian;
    const std::string family = name.substr(0, slash);
    if (families.find(family) == families.end())
        order.push_back(family);
    families[family].seconds[n] = seconds;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (order.empty())
        return;
    std::FILE* out = stdout;
    std::fflush(out);
    std::fprintf(out, "\n%-40s %10s %12s %10s %12s\n", "family", "N", "time", "t(N)/t(N/10)", "vs baseline");
    for (const std::string& name : order)
    {
        const auto baseline = IsBaseline(name) ? families.end() : families.find(name + kBaseline);
        const auto& seconds = families[name].seconds;
        for (const auto& [n, time] : seconds)
        {
            // The remainder test stops integer division from pairing 1005 with 100. With 0.002 s
            // at N = 100 and 0.02 s at N = 1000 the column shows 10.00, which is linear growth.
            const auto previous = seconds.find(n / 10);
            const std::string growth = (n % 10 == 0 && previous != seconds.end() && previous->second > 0.0)
                                           ? Ratio(time / previous->second)
                                           : "-";
            std::string versus = "-";
            if (baseline != families.end())
            {
                const auto same = baseline->second.seconds.find(n);
                if (same != baseline->second.seconds.end() && same->second > 0.0)
                    versus = Ratio(time / same->second);
            }
            std::fprintf(out, "%-40s %10lld %12s %12s %12s\n", name.c_str(), n, Human(time).c_str(), growth.c_str(),
                         versus.c_str());
        }
    }
    std::fflush(out);
}
} // namespace qxbench
