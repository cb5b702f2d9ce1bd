// A uid tree node given N children one by one, which are then removed one by one in the order added.
#include "BenchSizes.h"

#include "VelaModel/UidTree.h"

#include <map>

namespace
{
void AddChildRemove(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    const vela::UniIdentity root = vela::UniIdentity::Create(), node = vela::UniIdentity::Create();
    for (auto _ : state)
    {
        vela::UidTree tree(root);
        tree.AddChild(root, node);
        for (const vela::UniIdentity& uid : uids)
            tree.AddChild(node, uid);
        for (const vela::UniIdentity& uid : uids)
            tree.RemoveUid(uid);
        benchmark::DoNotOptimize(tree.GetNodeCount());
    }
}

// The node index alone, which any tree keeps: each identity put in and taken out of an ordered map.
void AddChildRemoveBaseline(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        std::map<vela::UniIdentity, vela::UniIdentity> parents;
        for (const vela::UniIdentity& uid : uids)
            parents.emplace(uid, uid);
        for (const vela::UniIdentity& uid : uids)
            parents.erase(uid);
        benchmark::DoNotOptimize(parents.size());
    }
}
} // namespace

BENCHMARK(AddChildRemove)->Name("UidTree/AddChildRemove")->Apply(qxbench::Decades);
BENCHMARK(AddChildRemoveBaseline)->Name("UidTree/AddChildRemove/baseline")->Apply(qxbench::Decades);
