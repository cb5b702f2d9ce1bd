// Opening and saving project files of N elements and of N categories, beside nlohmann-json's parse and dump
// of the same bytes and a plain read and write of the file.
#include "BenchSizes.h"

#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
enum class Content
{
    Elements,
    Categories,
};

std::string FilePath(const char* name)
{
    return (std::filesystem::temp_directory_path() / ("qxbench-" + std::to_string(::getpid()) + "-" + name)).string();
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A project file of count elements (each with a category and a name) or count categories (half of them under
/// the one before, all in the uid tree); its path.
std::string MakeFile(Content content, std::int64_t count)
{
    vela::Document document(vela::DocumentKind::Project);
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(content == Content::Categories ? count : 16);
    vela::CategoryLibrary& library = *document.GetCategoryLibrary();
    vela::UidTree& tree = *library.GetConcreteUidTree();
    for (std::size_t i = 0; i < uids.size(); ++i)
    {
        const bool top = i % 2 == 0;
        library.InsertCategory(top ? vela::MakeOwner<vela::Category>(uids[i], L"category")
                                   : vela::MakeOwner<vela::Category>(uids[i], L"category", uids[i - 1]));
        tree.AddChild(top ? tree.GetRootUid() : uids[i - 1], uids[i]);
    }
    if (content == Content::Elements)
        for (std::int64_t i = 0; i < count; ++i)
            document.AddElement(vela::MakeOwner<vela::Element>(uids[i % uids.size()], L"element"));
    std::string path = FilePath(content == Content::Elements ? "elements.qxp" : "categories.qxp");
    if (!vela::DocumentFile::Save(document, vela::StringUtil::FromUtf8(path)))
        throw std::runtime_error("cannot write " + path);
    std::filesystem::remove(path + ".lock"); // the callers remove the file itself
    return path;
}

/// The most memory the process held at once during the call, beyond what it held before (Linux).
template <class Call> double PeakBytesOf(const Call& call)
{
    const auto status = [](const char* field)
    {
        std::ifstream in("/proc/self/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(field, 0) == 0)
                return std::stod(line.substr(std::string(field).size())) * 1024.0;
        return 0.0;
    };
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // lets the high-water mark start from here
    const double before = status("VmRSS:");
    call();
    return status("VmHWM:") - before;
}

void Open(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::wstring widePath = vela::StringUtil::FromUtf8(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(vela::DocumentFile::Load(widePath));
    const double size = static_cast<double>(std::filesystem::file_size(path));
    state.counters["peak/file"] =
        PeakBytesOf([&] { benchmark::DoNotOptimize(vela::DocumentFile::Load(widePath)); }) / size;
    std::filesystem::remove(path);
}

void OpenBaseline(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::string bytes = Read(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    std::filesystem::remove(path);
}

void OpenRead(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Read(path));
    std::filesystem::remove(path);
}

void Save(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const auto document = vela::DocumentFile::Load(vela::StringUtil::FromUtf8(path));
    const std::wstring target = vela::StringUtil::FromUtf8(FilePath("saved.qxp"));
    for (auto _ : state)
        if (!vela::DocumentFile::Save(*document, target))
            state.SkipWithError("the save failed");
    std::filesystem::remove(path);
    std::filesystem::remove(vela::StringUtil::ToUtf8(target));
    std::filesystem::remove(vela::StringUtil::ToUtf8(target) + ".lock");
}

void SaveBaseline(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const nlohmann::json parsed = nlohmann::json::parse(Read(path));
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed.dump());
    std::filesystem::remove(path);
}

void SaveWrite(benchmark::State& state, Content content)
{
    const std::string path = MakeFile(content, state.range(0));
    const std::string bytes = Read(path);
    const std::string target = FilePath("written.qxp");
    for (auto _ : state)
        std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
    std::filesystem::remove(path);
    std::filesystem::remove(target);
}

BENCHMARK_CAPTURE(Open, Elements, Content::Elements)->Name("OpenElements")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenBaseline, Elements, Content::Elements)->Name("OpenElements/baseline")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenRead, Elements, Content::Elements)->Name("OpenElements/read")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Open, Categories, Content::Categories)->Name("OpenCategories")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenBaseline, Categories, Content::Categories)
    ->Name("OpenCategories/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenRead, Categories, Content::Categories)->Name("OpenCategories/read")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Save, Elements, Content::Elements)->Name("SaveElements")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveBaseline, Elements, Content::Elements)->Name("SaveElements/baseline")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveWrite, Elements, Content::Elements)->Name("SaveElements/write")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Save, Categories, Content::Categories)->Name("SaveCategories")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveBaseline, Categories, Content::Categories)
    ->Name("SaveCategories/baseline")
    ->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(SaveWrite, Categories, Content::Categories)->Name("SaveCategories/write")->Apply(qxbench::Decades);
} // namespace
