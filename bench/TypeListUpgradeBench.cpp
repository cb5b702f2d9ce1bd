// The door-window and masonry-wall upgraders on a project of N instances, each beside a bare walk over them.
#include "BenchSizes.h"
#include "BenchUpgraders.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/Instance.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <string>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;

/// N openings without bodies, half doors and half windows, each of a type and in one host wall; or N walls.
vela::OwnerPtr<vela::Document> ProjectOf(std::int64_t count, bool openings)
{
    auto document = vela::Document::CreateProject();
    // The wall and the two types go in first because the instances below refer to them by id. The
    // document therefore holds count + 3 elements.
    const vela::ElementId wall = document->AddElement(vela::MakeOwner<vela::Instance>(Q::BICU_SHEAR_WALL));
    const vela::ElementId doorType = document->AddElement(
        vela::MakeOwner<vela::ElementType>(V::BICU_NEW_DOOR, L"M0921", vela::Vector3d(900, 200, 2100)));
    const vela::ElementId windowType = document->AddElement(
        vela::MakeOwner<vela::ElementType>(V::BICU_NEW_WINDOW, L"C1515", vela::Vector3d(1500, 200, 1500)));
    for (std::int64_t i = 0; i < count; ++i)
    {
        // Doors take the even places, so count = 5 gives three doors and two windows.
        const bool door = i % 2 == 0;
        auto instance = vela::MakeOwner<vela::Instance>(openings ? (door ? V::BICU_NEW_DOOR : V::BICU_NEW_WINDOW)
                                                                 : Q::BICU_MASONRY_WALL);
        // Walls pass through here too: they get the same alternating type ids and the same host as
        // openings, and only their category differs.
        instance->SetTypeId(door ? doorType : windowType);
        instance->SetHostElementId(wall);
        // Ownership passes to the document here, so type and host have to be set before this line.
        document->AddElement(std::move(instance));
    }
    return document;
}

// The upgrader is looked up once, but the document is built anew for each iteration: a run may
// change it, and the next one has to start from the same state as the first.
void RunUpgrader(benchmark::State& state, const std::wstring& name, bool openings)
{
    const vela::NdbDocUpgrader& upgrader = qxbench::Upgrader(name);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto document = ProjectOf(state.range(0), openings);
        state.ResumeTiming();
        upgrader.Run(static_cast<vela::IDocument*>(document.get()));
        state.PauseTiming();
        // Releasing the document while the clock is paused keeps the destruction of its elements
        // out of the upgrader's time.
        document.reset();
        state.ResumeTiming();
    }
}

// The same elements in the same form: each category's list, each entry cast to an instance (the types are not),
// its data under the key and, for openings, its shape's body read.
void Walk(benchmark::State& state, std::initializer_list<const vela::UniIdentity*> categories, bool openings)
{
    // The walk changes nothing, so one document serves every iteration and no pausing is needed.
    auto document = ProjectOf(state.range(0), openings);
    // Built once here, so that the loop does not pay for a new string per element.
    const std::wstring key(L"TypeGetAndSwitchExternalDataId");
    for (auto _ : state)
    {
        std::size_t seen = 0;
        for (const vela::UniIdentity* category : categories)
            for (vela::IElement* element : document->GetElementsByCategoryUid(*category))
            {
                // A door or window type shares the category of its instances, so with count = 10
                // the door list has five instances and one type, and the type is passed over here.
                auto* instance = vela::quick_cast<vela::IInstance>(element);
                if (!instance)
                    continue;
                // Each missing entry adds one, and below, each missing body adds another. The
                // total is not checked; it gives the reads a result that the compiler has to keep.
                seen += instance->GetExternalDataComponent()->GetExternalData(key) == nullptr;
                if (openings)
                    seen += instance->GetGeometryRelationComponent()
                                ->GetShapeComponent()
                                ->GetGraphicsElementShape()
                                ->GetBody() == nullptr;
            }
        benchmark::DoNotOptimize(seen);
    }
}

// Upgrader and flag belong together: with false the document would hold masonry walls in place of
// the door and window instances.
void DoorsAndWindows(benchmark::State& state)
{
    RunUpgrader(state, L"DoorOrWindowDocUpgrade20200831", true);
}
// The categories have to match the flag as well, since Walk reads shape bodies only when openings
// is true.
void DoorsAndWindowsBaseline(benchmark::State& state)
{
    Walk(state, {&V::BICU_NEW_DOOR, &V::BICU_NEW_WINDOW}, true);
}
void MasonryWalls(benchmark::State& state)
{
    RunUpgrader(state, L"MasonryWallDocUpgrade20200815", false);
}
// One category is enough here; the host wall is a shear wall and does not show up in this list.
void MasonryWallsBaseline(benchmark::State& state)
{
    Walk(state, {&Q::BICU_MASONRY_WALL}, false);
}
} // namespace

// Each benchmark and its "/baseline" partner use the same range of N, which the ratio column
// needs, as it compares times at equal N only.
BENCHMARK(DoorsAndWindows)->Name("TypeListUpgrade/DoorsAndWindows")->Apply(qxbench::Decades);
BENCHMARK(DoorsAndWindowsBaseline)->Name("TypeListUpgrade/DoorsAndWindows/baseline")->Apply(qxbench::Decades);
BENCHMARK(MasonryWalls)->Name("TypeListUpgrade/MasonryWalls")->Apply(qxbench::Decades);
BENCHMARK(MasonryWallsBaseline)->Name("TypeListUpgrade/MasonryWalls/baseline")->Apply(qxbench::Decades);
