// Opening and saving project files of N elements and of N categories, beside nlohmann-json's parse and dump
// of the same bytes and a plain read and write of the file.
#include "BenchFiles.h"
#include "BenchSizes.h"

#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace
{
using qxbench::FilePath;
using qxbench::PeakBytesOf;
using qxbench::Read;
using qxbench::RemoveProject;

// Times opening and saving of project files in two shapes, many elements or many categories. Each
// benchmark has MakeFile write a file of state.range(0) entries before its loop, times one
// operation on it and removes it afterwards. Open and Save go through DocumentFile, the baselines
// work on the same bytes in memory with nlohmann-json, and OpenRead and SaveWrite measure the file
// traffic alone. The registered names tie the variants of one shape together for the ratio table.
enum class Content
{
    Elements,
    Categories,
};

/// A project file of count elements (each with a category and a name) or count categories (half of them under
/// the one before, all in the uid tree); its path.
std::string MakeFile(Content content, std::int64_t count)
{
    vela::Document document(vela::DocumentKind::Project);
    // With Categories there is one uid per category. With Elements 16 categories are shared by all
    // the elements, so only the element count grows with N.
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(content == Content::Categories ? count : 16);
    vela::CategoryLibrary& library = *document.GetCategoryLibrary();
    vela::UidTree& tree = *library.GetConcreteUidTree();
    for (std::size_t i = 0; i < uids.size(); ++i)
    {
        // Even entries hang under the root and odd ones under the entry just before: uids[2] goes
        // under the root and uids[3] under uids[2]. The parent is thus already inserted when its
        // child arrives, and uids[i - 1] is not read for i = 0.
        const bool top = i % 2 == 0;
        library.InsertCategory(top ? vela::MakeOwner<vela::Category>(uids[i], L"category")
                                   : vela::MakeOwner<vela::Category>(uids[i], L"category", uids[i - 1]));
        tree.AddChild(top ? tree.GetRootUid() : uids[i - 1], uids[i]);
    }
    if (content == Content::Elements)
        for (std::int64_t i = 0; i < count; ++i)
            document.AddElement(vela::MakeOwner<vela::Element>(uids[i % uids.size()], L"element"));
    std::string path = FilePath(content == Content::Elements ? "elements.qxp" : "categories.qxp");
    // Throwing here keeps a benchmark from going on to time a file that was not written.
    if (!vela::DocumentFile::Save(document, vela::StringUtil::FromUtf8(path)))
        throw std::runtime_error("cannot write " + path);
    std::filesystem::remove(path + ".lock"); // the callers remove the file itself
    return path;
}

// The path is widened once before the loop, so the clock covers the load alone. The loaded result
// is a temporary destroyed at the end of its statement, so releasing it is part of the measured
// time.
void Open(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::wstring widePath = vela::StringUtil::FromUtf8(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(vela::DocumentFile::Load(widePath));
    // The size is taken while the file still exists, because file_size throws on a missing one.
    // One more load after the timed loop measures memory: a counter of 3 means that the peak was
    // three times the bytes on disk.
    const double size = static_cast<double>(std::filesystem::file_size(path));
    state.counters["peak/file"] =
        PeakBytesOf([&] { benchmark::DoNotOptimize(vela::DocumentFile::Load(widePath)); }) / size;
    RemoveProject(path);
}

// The file is read into a string before the loop, so this is parsing without any file access,
// unlike Open, which starts from the path in each iteration.
void OpenBaseline(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::string bytes = Read(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    RemoveProject(path);
}

void OpenRead(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(path));
    RemoveProject(path);
}

// Saves a document that was itself loaded from the file. Every iteration writes to the same
// target, so from the second one on the save replaces an existing file.
void Save(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const auto document = vela::DocumentFile::Load(vela::StringUtil::FromUtf8(path));
    const std::wstring target = vela::StringUtil::FromUtf8(FilePath("saved.qxp"));
    // A failed save marks the run as an error, and RatioReporter leaves such runs out of its
    // table.
    for (auto _ : state)
        if (!vela::DocumentFile::Save(*document, target))
            state.SkipWithError("the save failed");
    RemoveProject(path);
    RemoveProject(vela::StringUtil::ToUtf8(target));
}

// dump builds its text in memory and writes no file, so comparing it with Save shows the cost of
// both serialising and writing.
void SaveBaseline(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const nlohmann::json parsed = nlohmann::json::parse(Read(path));
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed.dump());
    RemoveProject(path);
}

void SaveWrite(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::string bytes = Read(path);
    const std::string target = FilePath("written.qxp");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, within
    // the timed part. Truncating keeps the file at one copy of the bytes however many iterations
    // run.
    for (auto _ : state)
        std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
    RemoveProject(path);
    std::filesystem::remove(target);
}

// The library appends the argument to the name, giving "OpenElements/1000" and
// "OpenElements/baseline/1000", which RatioReporter pairs up. "OpenElements/read" becomes a family
// of its own with no ratio, since no "OpenElements/read/baseline" exists.
BENCHMARK_CAPTURE(Open, Elements, Content::Elements)->Name("OpenElements")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenBaseline, Elements, Content::Elements)->Name("OpenElements/baseline")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenRead, Elements, Content::Elements)->Name("OpenElements/read")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Open, Categories, Content::Categories)->Name("OpenCategories")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenBaseline, Categories, Content::Categories)
    ->Name("OpenCategories/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenRead, Categories, Content::Categories)->Name("OpenCategories/read")->Apply(qxbench::Decades);
// Waiting for the disk uses no CPU time, so the saves are timed by the wall clock. Their baselines
// are registered the same way, or the ratio would compare two different clocks.
BENCHMARK_CAPTURE(Save, Elements, Content::Elements)->Name("SaveElements")->UseRealTime()->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveBaseline, Elements, Content::Elements)
    ->Name("SaveElements/baseline")
    ->UseRealTime()
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveWrite, Elements, Content::Elements)
    ->Name("SaveElements/write")
    ->UseRealTime()
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Save, Categories, Content::Categories)
    ->Name("SaveCategories")
    ->UseRealTime()
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveBaseline, Categories, Content::Categories)
    ->Name("SaveCategories/baseline")
    ->UseRealTime()
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveWrite, Categories, Content::Categories)
    ->Name("SaveCategories/write")
    ->UseRealTime()
    ->Apply(qxbench::Decades);
} // namespace
