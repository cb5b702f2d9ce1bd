// New-project set-up, with the default styles and materials, on a project document that holds N elements.
#include "BenchSizes.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "QxGraphicsStyleFilter.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/Document.h"

namespace
{
// Times the set-up of a new project on a document already filled with N elements of one category.
// Set-up changes the document, so SetUp builds a new one in each iteration with the clock paused,
// then runs the document initializer and after it the style filter. SetUpBaseline only reads, so
// one document serves all its iterations.
vela::OwnerPtr<vela::Document> DocumentOf(std::int64_t elements)
{
    auto document = vela::Document::CreateProject();
    for (std::int64_t i = 0; i < elements; ++i)
        document->AddElement(
            vela::MakeOwner<vela::Element>(vela::BuiltInCategoryUniIdentities::BICU_MODEL_LINE, L"element"));
    return document;
}

void SetUp(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto document = DocumentOf(state.range(0));
        state.ResumeTiming();
        qx::NewTarnProjectDocumentInitializer initializer;
        benchmark::DoNotOptimize(initializer.InitializeDocument(document.get()));
        benchmark::DoNotOptimize(
            QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
                document.get()));
        // The document is released by hand while the clock is stopped. Left to the end of the
        // scope, it would be destroyed after ResumeTiming and its N elements would count as set-up
        // time.
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}

// A bare walk over the document's elements, reading each one's category.
void SetUpBaseline(benchmark::State& state)
{
    auto document = DocumentOf(state.range(0));
    for (auto _ : state)
    {
        std::size_t valid = 0;
        // Each valid uid adds one. The sum is handed to DoNotOptimize so that the compiler cannot
        // drop the walk.
        for (vela::IElement* element : document->GetAllElements())
            valid += element->GetBasicInformation()->GetCategoryUid().IsValid();
        benchmark::DoNotOptimize(valid);
    }
}
} // namespace

BENCHMARK(SetUp)->Name("NewProject/SetUp")->Apply(qxbench::Decades);
BENCHMARK(SetUpBaseline)->Name("NewProject/SetUp/baseline")->Apply(qxbench::Decades);
