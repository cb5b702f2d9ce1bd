// Reading an upgrade record of N upgraders this process does not know and finding each, beside reading their
// GUID texts.
#include "BenchSizes.h"

#include "VelaDatabase/DocUpgradeRecord.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

namespace
{
// Both benchmarks read this stored form, a JSON array with one GUID text for each identity. It
// starts as an explicit array, so a count of 0 would still give an empty array and not a JSON
// null.
nlohmann::json StoredRecord(std::int64_t count)
{
    nlohmann::json stored = nlohmann::json::array();
    for (const vela::UniIdentity& uid : qxbench::Identities(count))
        stored.push_back(vela::storage::Text(uid.GetGuidString()));
    return stored;
}

void LoadAndFind(benchmark::State& state)
{
    const nlohmann::json stored = StoredRecord(state.range(0));
    for (auto _ : state)
    {
        // The record is made anew in each iteration, so its construction is timed and no load sees
        // ids left from the one before.
        vela::DocUpgradeRecord record;
        record.Load(stored);
        std::size_t found = 0;
        // One lookup is made for each id that GetAll returns, and the hits are summed so that the
        // lookups have a result that is used.
        for (const GUID& id : record.GetAll())
            found += record.Has(id);
        benchmark::DoNotOptimize(found);
    }
}

void ReadGuids(benchmark::State& state)
{
    const nlohmann::json stored = StoredRecord(state.range(0));
    for (auto _ : state)
    {
        std::vector<GUID> ids;
        // Reserving first keeps the vector's reallocations out of the baseline's time.
        ids.reserve(stored.size());
        for (const auto& entry : stored)
            ids.push_back(vela::storage::StrictGuid(entry));
        benchmark::DoNotOptimize(ids.data());
    }
}

BENCHMARK(LoadAndFind)->Name("UpgradeRecord/LoadAndFind")->Apply(qxbench::DecadesToMillion);
BENCHMARK(ReadGuids)->Name("UpgradeRecord/LoadAndFind/baseline")->Apply(qxbench::DecadesToMillion);
} // namespace
