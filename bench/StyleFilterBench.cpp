// The style filter's category edits: N categories inserted behind the first built-in one, then deleted.
#include "BenchSizes.h"

#include "QxGraphicsStyleFilter.h"

namespace
{
void InsertDelete(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        QxGraphicsStyleFilter filter;
        const vela::UniIdentity anchor = filter.GetCategories().front();
        for (const vela::UniIdentity& uid : uids)
            filter.InsertCategoryAfter(L"added", uid, anchor);
        for (const vela::UniIdentity& uid : uids)
            filter.DelCategoryUid(uid);
        benchmark::DoNotOptimize(filter.GetCategories().size());
    }
}

// The same filter given the same categories at the end of its list.
void InsertDeleteBaseline(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        QxGraphicsStyleFilter filter;
        for (const vela::UniIdentity& uid : uids)
            filter.AddCategory(L"added", uid);
        benchmark::DoNotOptimize(filter.GetCategories().size());
    }
}
} // namespace

BENCHMARK(InsertDelete)->Name("StyleFilter/InsertDelete")->Apply(qxbench::Decades);
BENCHMARK(InsertDeleteBaseline)->Name("StyleFilter/InsertDelete/baseline")->Apply(qxbench::Decades);
