// Console output of the benchmarks, followed by each family's growth and its ratio to its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qxbench
{
/// A benchmark "Family/N" belongs to family "Family"; "Family/baseline/N" is its baseline, a bare walk over the
/// same data. After the runs, each family prints per N its time, t(N)/t(N/10) and t(N)/t(baseline at N).
/// The time is CPU time, or wall time for a benchmark registered with UseRealTime. With repetitions, the median
/// stands for each N.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Family
    {
        std::map<long long, double> seconds; // by N
    };

    void Record(const std::string& name, double seconds, bool isMedian);

    std::vector<std::string> order; // families in the order first run
    std::map<std::string, Family> families;
    std::map<std::string, bool> fromMedian; // whether a name's time is a median already
};
} // namespace qxbench
