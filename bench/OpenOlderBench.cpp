// The application's open of a project saved by an older version (QxDocUtils::OpenDocument, the upgrades
// included), beside the open of the same project when it is current; and the open with a save-as of the result.
#include "BenchFiles.h"
#include "BenchSizes.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "QxDraft/ViewportTitle.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxTopography/QxSiteArea.h"
#include "Utils/QxDocUtils.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/Instance.h"

#include <filesystem>

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

/// N elements that no upgrader repairs, each of one of 16 categories of the library, with a name.
vela::OwnerPtr<vela::Document> PlainProject(std::int64_t count)
{
    auto document = vela::Document::CreateProject();
    const std::vector<vela::UniIdentity> uids = qxbench::Identities(16);
    for (const vela::UniIdentity& uid : uids)
        document->GetCategoryLibrary()->InsertCategory(vela::ICategory::Create(uid, L"category", L""));
    for (std::int64_t i = 0; i < count; ++i)
        document->AddElement(vela::MakeOwner<vela::Element>(uids[static_cast<std::size_t>(i) % uids.size()], L"e"));
    return document;
}

/// N elements that upgraders repair, in turn: one holding a viewport title's implementation uid as its category,
/// a site area of an office region with no components, a masonry wall without its type-list behaviour.
vela::OwnerPtr<vela::Document> UpgradableProject(std::int64_t count)
{
    auto document = vela::Document::CreateProject();
    for (std::int64_t i = 0; i < count; ++i)
        switch (i % 3)
        {
        case 0:
            document->AddElement(vela::MakeOwner<vela::Element>(qx::ViewportTitle::GetImplementationUid(), L"e"));
            break;
        case 1:
        {
            const double x = static_cast<double>(i) * 30.0;
            auto siteArea = vela::MakeOwner<qx::QxSiteArea>(
                std::vector<vela::Vector3d>{{x, 0, 0}, {x + 20, 0, 0}, {x + 20, 10, 0}, {x, 10, 0}});
            document->AddElement(
                vela::MakeOwner<vela::GenericElement>(Q::QX_OFFICE_REGION, L"区域", std::move(siteArea)));
            break;
        }
        default:
            document->AddElement(vela::MakeOwner<vela::Instance>(Q::BICU_MASONRY_WALL));
        }
    return document;
}

void SaveTo(const vela::Document& document, const std::string& path)
{
    if (!vela::DocumentFile::Save(document, vela::StringUtil::FromUtf8(path)))
        throw std::runtime_error("cannot write " + path);
}

/// Writes the project as an older version left it (no upgrade record) or as a current one (every upgrader
/// recorded); its path.
std::string WriteProject(vela::Document& document, bool current, const char* name)
{
    if (current)
        vela::NdbDocUpgradeManager::GetInstance()->RecordAllUpgraders(document);
    std::string path = qxbench::FilePath(name);
    SaveTo(document, path);
    return path;
}

/// Opens as the application does.
vela::IDocument& OpenAsTheApplication(const std::wstring& path)
{
    vela::IDocument* document = nullptr;
    vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
    qx::QxDocumentLoadError productError = qx::QxDocumentLoadError::None;
    std::wstring message;
    if (!qx::QxDocUtils::OpenDocument(path, false, false, false, document, loadError, productError, message) ||
        loadError != vela::DocumentLoadError::NoError)
        throw std::runtime_error("the open failed");
    return *document;
}

/// Closes the document and empties the records of the open (load calls, upgrader runs, open projects), which
/// would grow with every iteration.
void Forget(vela::IDocument& document)
{
    vela::DocumentManager::GetInstance()->CloseDocument(&document);
    vela::testcontrol::ResetPlatformState();
}

void Open(benchmark::State& state, bool current)
{
    auto document = PlainProject(state.range(0));
    const std::string path = WriteProject(*document, current, current ? "current.qxp" : "older.qxp");
    document.reset();
    const std::wstring widePath = vela::StringUtil::FromUtf8(path);
    for (auto _ : state)
    {
        vela::IDocument& opened = OpenAsTheApplication(widePath);
        state.PauseTiming();
        Forget(opened);
        state.ResumeTiming();
    }
    const double size = static_cast<double>(std::filesystem::file_size(path));
    state.counters["peak/file"] = qxbench::PeakBytesOf([&] { Forget(OpenAsTheApplication(widePath)); }) / size;
    qxbench::RemoveProject(path);
}

/// Opens the project and saves the document under another name, as `open PATH --save-as OUT` does: the road
/// from the older project, and the baseline from the project that road wrote.
void OpenSaveAs(benchmark::State& state, bool current)
{
    auto document = UpgradableProject(state.range(0));
    std::string path = WriteProject(*document, false, "upgradable.qxp");
    document.reset();
    const std::string saved = qxbench::FilePath("saved-as.qxp");
    const auto openSaveAs = [&](const std::wstring& from)
    {
        vela::IDocument& opened = OpenAsTheApplication(from);
        vela::DocumentSaveError saveError = vela::DocumentSaveError::NoError;
        if (!vela::DocumentManager::GetInstance()->SaveDocument(opened, vela::StringUtil::FromUtf8(saved), saveError))
            throw std::runtime_error("the save failed");
        return &opened;
    };
    if (current)
    {
        Forget(*openSaveAs(vela::StringUtil::FromUtf8(path)));
        qxbench::RemoveProject(path);
        path = qxbench::FilePath("upgraded.qxp");
        std::filesystem::rename(saved, path);
    }
    const std::wstring widePath = vela::StringUtil::FromUtf8(path);
    for (auto _ : state)
    {
        vela::IDocument* opened = openSaveAs(widePath);
        state.PauseTiming();
        Forget(*opened);
        state.ResumeTiming();
    }
    qxbench::RemoveProject(path);
    qxbench::RemoveProject(saved);
}

BENCHMARK_CAPTURE(Open, Older, false)->Name("OpenOlder")->Apply(qxbench::DecadesToMillion);
BENCHMARK_CAPTURE(Open, Current, true)->Name("OpenOlder/baseline")->Apply(qxbench::DecadesToMillion);
BENCHMARK_CAPTURE(OpenSaveAs, Older, false)->Name("OpenOlderSaveAs")->UseRealTime()->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(OpenSaveAs, Current, true)->Name("OpenOlderSaveAs/baseline")->UseRealTime()->Apply(qxbench::Decades);
} // namespace
