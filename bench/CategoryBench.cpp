// The category library's load and the global category uid tree, on a forest and on a chain of categories.
#include "BenchSizes.h"

#include "QxModelBase/Public/ICategoryCompositionUtils.h"
#include "VelaModel/Document.h"

namespace
{
enum class Shape
{
    Forest, // every fourth category tops the three after it
    Chain,  // every category but the first has the one before as its parent
};

// The library's categories, and its own tree holding them as they declare.
void Fill(vela::Document& document, std::int64_t count, Shape shape)
{
    vela::CategoryLibrary& library = *document.GetCategoryLibrary();
    vela::UidTree& tree = *library.GetConcreteUidTree();
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(count);
    for (std::size_t i = 0; i < uids.size(); ++i)
    {
        const bool top = shape == Shape::Forest ? i % 4 == 0 : i == 0;
        if (top)
        {
            library.InsertCategory(vela::MakeOwner<vela::Category>(uids[i], L"c"));
            tree.AddChild(tree.GetRootUid(), uids[i]);
            continue;
        }
        const vela::UniIdentity& parent = shape == Shape::Forest ? uids[i - i % 4] : uids[i - 1];
        library.InsertCategory(vela::MakeOwner<vela::Category>(uids[i], L"c", parent));
        tree.AddChild(parent, uids[i]);
    }
}

void GlobalUidTree(benchmark::State& state, Shape shape)
{
    vela::Document document(vela::DocumentKind::Project);
    Fill(document, state.range(0), shape);
    for (auto _ : state)
    {
        auto tree = qx::ICategoryCompositionUtils::GetGlobalUidTree(&document);
        benchmark::DoNotOptimize(tree.get());
    }
}

// The work no way of building the tree avoids: copying the library's tree and reading every category's parent.
void GlobalUidTreeBaseline(benchmark::State& state, Shape shape)
{
    vela::Document document(vela::DocumentKind::Project);
    Fill(document, state.range(0), shape);
    const vela::CategoryLibrary& library = *document.GetCategoryLibrary();
    for (auto _ : state)
    {
        auto copy = library.GetUidTree()->GetCloneBehavior()->Clone();
        std::size_t withParent = 0;
        for (const vela::ICategory* category : library.GetAllCategories())
            withParent += category->HasParent() && category->GetParentUid().IsValid();
        benchmark::DoNotOptimize(copy.get());
        benchmark::DoNotOptimize(withParent);
    }
}

// What a load does with the library: insert every category, then find each by its identity.
void LibraryLoad(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        vela::CategoryLibrary library;
        for (const vela::UniIdentity& uid : uids)
            library.InsertCategory(vela::MakeOwner<vela::Category>(uid, L"c"));
        for (const vela::UniIdentity& uid : uids)
            benchmark::DoNotOptimize(library.GetCategory(uid));
    }
}

void LibraryLoadBaseline(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        std::vector<vela::OwnerPtr<vela::ICategory>> categories;
        categories.reserve(uids.size());
        for (const vela::UniIdentity& uid : uids)
            categories.push_back(vela::MakeOwner<vela::Category>(uid, L"c"));
        for (const auto& category : categories)
            benchmark::DoNotOptimize(category->GetUid());
    }
}
} // namespace

BENCHMARK_CAPTURE(GlobalUidTree, Forest, Shape::Forest)->Name("GlobalUidTree/Forest")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(GlobalUidTreeBaseline, Forest, Shape::Forest)
    ->Name("GlobalUidTree/Forest/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(GlobalUidTree, Chain, Shape::Chain)->Name("GlobalUidTree/Chain")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(GlobalUidTreeBaseline, Chain, Shape::Chain)
    ->Name("GlobalUidTree/Chain/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK(LibraryLoad)->Name("CategoryLibrary/Load")->Apply(qxbench::DecadesToMillion);
BENCHMARK(LibraryLoadBaseline)->Name("CategoryLibrary/Load/baseline")->Apply(qxbench::DecadesToMillion);
