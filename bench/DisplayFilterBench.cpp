// The document display filter: adding and removing N categories, and visibility queries with N categories held.
#include "BenchSizes.h"

#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"
#include "VelaModel/Element.h"

namespace
{
const std::int64_t kDrawnElements = 1000; // one view pass over this many elements
const std::size_t kElementCategories = 100;

void AddRemove(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        qx::QxDocumentDisplayVisibilityFilter filter;
        for (const vela::UniIdentity& uid : uids)
            filter.AddCategory(uid);
        for (const vela::UniIdentity& uid : uids)
            filter.RemoveCategory(uid);
        benchmark::DoNotOptimize(filter.GetCategories().size());
    }
}

// A bare walk over the same identities, copied into a list and read back.
void AddRemoveBaseline(benchmark::State& state)
{
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(state.range(0));
    for (auto _ : state)
    {
        std::vector<vela::UniIdentity> copy;
        copy.reserve(uids.size());
        for (const vela::UniIdentity& uid : uids)
            copy.push_back(uid);
        std::size_t valid = 0;
        for (const vela::UniIdentity& uid : copy)
            valid += uid.IsValid();
        benchmark::DoNotOptimize(valid);
    }
}

// Elements of 100 categories, half of which the filter holds, beside N - 50 categories no element has.
struct ViewPass
{
    explicit ViewPass(std::int64_t held)
    {
        const std::vector<vela::UniIdentity> categories = qxbench::Identities(kElementCategories);
        for (std::size_t i = 0; i < categories.size() / 2; ++i)
            filter.AddCategory(categories[i]);
        for (const vela::UniIdentity& other : qxbench::Identities(held - std::int64_t(categories.size() / 2)))
            filter.AddCategory(other);
        for (std::int64_t i = 0; i < kDrawnElements; ++i)
            elements.push_back(
                vela::MakeOwner<vela::Element>(categories[std::size_t(i) % categories.size()], L"element"));
    }

    qx::QxDocumentDisplayVisibilityFilter filter;
    std::vector<vela::OwnerPtr<vela::Element>> elements;
};

void Visibility(benchmark::State& state)
{
    const ViewPass pass(state.range(0));
    for (auto _ : state)
    {
        std::size_t visible = 0;
        for (const auto& element : pass.elements)
            visible += pass.filter.IsElementVisible(nullptr, element.get());
        benchmark::DoNotOptimize(visible);
    }
}

// The same pass reading each element's category and nothing more.
void VisibilityBaseline(benchmark::State& state)
{
    const ViewPass pass(state.range(0));
    for (auto _ : state)
    {
        std::size_t valid = 0;
        for (const auto& element : pass.elements)
            valid += element->GetBasicInformation()->GetCategoryUid().IsValid();
        benchmark::DoNotOptimize(valid);
    }
}
} // namespace

BENCHMARK(AddRemove)->Name("DisplayFilter/AddRemove")->Apply(qxbench::Decades);
BENCHMARK(AddRemoveBaseline)->Name("DisplayFilter/AddRemove/baseline")->Apply(qxbench::Decades);
BENCHMARK(Visibility)->Name("DisplayFilter/Visibility")->Apply(qxbench::Decades);
BENCHMARK(VisibilityBaseline)->Name("DisplayFilter/Visibility/baseline")->Apply(qxbench::Decades);
