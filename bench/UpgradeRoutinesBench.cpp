// The repair upgrades of categories, interaction components, site areas and topography names, each beside a
// bare walk over the same elements.
#include "BenchSizes.h"
#include "BenchUpgraders.h"

#include "QxDraft/ViewportTitle.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxTopography/QxSiteArea.h"
#include "VelaModel/Document.h"
#include "VelaModel/GenericElement.h"

#include <unordered_set>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

using MakeDocument = vela::OwnerPtr<vela::Document> (*)(std::int64_t count);

/// The upgrader's routine, run again and again on one document of N.
void Routine(benchmark::State& state, const wchar_t* name, MakeDocument make)
{
    const auto document = make(state.range(0));
    const vela::NdbDocUpgrader& upgrader = qxbench::Upgrader(name);
    for (auto _ : state)
        upgrader.Run(static_cast<vela::IDocument*>(document.get()));
}

/// Reads every element's category, as each routine must.
void WalkCategories(benchmark::State& state, MakeDocument make)
{
    const auto document = make(state.range(0));
    for (auto _ : state)
    {
        std::size_t valid = 0;
        for (vela::IElement* element : document->GetAllElements())
            valid += element->GetBasicInformation()->GetCategoryUid().IsValid();
        benchmark::DoNotOptimize(valid);
    }
}

// N categories in the library besides the 13, which the routine deletes and inserts again.
vela::OwnerPtr<vela::Document> CategoryDocument(std::int64_t count)
{
    auto document = vela::MakeOwner<vela::Document>(vela::DocumentKind::Project);
    for (const vela::UniIdentity& uid : qxbench::Identities(count))
        document->GetCategoryLibrary()->InsertCategory(vela::ICategory::Create(uid, L"c", L"d"));
    return document;
}

void KPACategoryBaseline(benchmark::State& state)
{
    auto document = CategoryDocument(state.range(0));
    for (auto _ : state)
    {
        std::size_t named = 0;
        for (const vela::ICategory* category : document->GetCategoryLibrary()->GetAllCategories())
            named += !category->GetName().empty();
        benchmark::DoNotOptimize(named);
    }
}

// N elements: viewport titles, levels and others in turn.
vela::OwnerPtr<vela::Document> InteractionDocument(std::int64_t count)
{
    auto document = vela::MakeOwner<vela::Document>(vela::DocumentKind::Project);
    const vela::UniIdentity categories[] = {qx::ViewportTitle::GetImplementationUid(),
                                            qx::ILevel::GetImplementationUid(), Q::BICU_VIEWPORT_TITLE};
    for (std::int64_t i = 0; i < count; ++i)
        document->AddElement(vela::MakeOwner<vela::Element>(categories[i % 3], L"e"));
    return document;
}

// N generic elements with site areas, of an office region and of the site region in turn.
vela::OwnerPtr<vela::Document> SiteAreaDocument(std::int64_t count)
{
    auto document = vela::MakeOwner<vela::Document>(vela::DocumentKind::Project);
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double x = static_cast<double>(i) * 30.0;
        auto siteArea = vela::MakeOwner<qx::QxSiteArea>(
            std::vector<vela::Vector3d>{{x, 0, 0}, {x + 20, 0, 0}, {x + 20, 10, 0}, {x, 10, 0}});
        document->AddElement(vela::MakeOwner<vela::GenericElement>(i % 2 ? Q::QX_SITE_REGION : Q::QX_OFFICE_REGION,
                                                                   L"区域", std::move(siteArea)));
    }
    return document;
}

// N topographies, a third of them with the same name and the rest without one.
vela::OwnerPtr<vela::Document> TopographyDocument(std::int64_t count)
{
    auto document = vela::MakeOwner<vela::Document>(vela::DocumentKind::Project);
    document->GetCategoryLibrary()->InsertCategory(vela::ICategory::Create(Q::QX_TOPOGRAPHY, L"地形", L""));
    for (std::int64_t i = 0; i < count; ++i)
        document->AddElement(vela::MakeOwner<vela::Element>(Q::QX_TOPOGRAPHY, i % 3 ? L"" : L"山"));
    return document;
}

// The work no naming avoids: reading each topography's name and finding it among the names of its category.
void TopographyBaseline(benchmark::State& state)
{
    auto document = TopographyDocument(state.range(0));
    qxbench::Upgrader(L"updateTopography20201112").Run(static_cast<vela::IDocument*>(document.get()));
    std::unordered_set<std::wstring> names;
    for (vela::IElement* element : document->GetElementsByCategoryUid(Q::QX_TOPOGRAPHY))
        names.insert(element->GetBasicInformation()->GetName());
    for (auto _ : state)
    {
        std::size_t found = 0;
        for (vela::IElement* element : document->GetElementsByCategoryUid(Q::QX_TOPOGRAPHY))
            found += names.count(element->GetBasicInformation()->GetName());
        benchmark::DoNotOptimize(found);
    }
}
} // namespace

BENCHMARK_CAPTURE(Routine, KPACategory, L"UpdateKPACategory20201021", CategoryDocument)
    ->Name("Upgrade/KPACategory")
    ->Apply(qxbench::Decades);
BENCHMARK(KPACategoryBaseline)->Name("Upgrade/KPACategory/baseline")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Routine, InteractionComponents, L"interactionComponentsUpgrader20210203", InteractionDocument)
    ->Name("Upgrade/InteractionComponents")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(WalkCategories, InteractionComponents, InteractionDocument)
    ->Name("Upgrade/InteractionComponents/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Routine, SiteArea, L"updateSiteArea20201110", SiteAreaDocument)
    ->Name("Upgrade/SiteArea")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(WalkCategories, SiteArea, SiteAreaDocument)
    ->Name("Upgrade/SiteArea/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Routine, Topography, L"updateTopography20201112", TopographyDocument)
    ->Name("Upgrade/Topography")
    ->Apply(qxbench::Decades);
BENCHMARK(TopographyBaseline)->Name("Upgrade/Topography/baseline")->Apply(qxbench::Decades);
