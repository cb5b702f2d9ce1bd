// The platform's document manager: project files loaded and saved for real, with failures on demand.
#include "VelaModel/DocumentManager.h"

#include "VelaDevService/FileInfo.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModelInterface/IDocumentOpenValidator.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vela
{
namespace
{
/// Raised by a load made to fail with an exception of no standard type.
struct LoadInterrupted
{
};

// A static inside a function is built on first call, so a module may register its step from its
// own static initialiser, whatever order the files start in.
std::vector<DocumentManager::DocumentStep>& NewDocumentSteps()
{
    static std::vector<DocumentManager::DocumentStep> steps;
    return steps;
}

std::vector<DocumentManager::DocumentStep>& LoadSteps()
{
    static std::vector<DocumentManager::DocumentStep> steps;
    return steps;
}

const testcontrol::ResetRegistrar reset([] { DocumentManager::GetInstance()->Reset(); });

// Resolves links and dots so that two spellings of one file share a key: "plans/../house.qxp" and
// "house.qxp" count as the same open document. When the system cannot resolve the path, the text
// as given is the key.
std::string CanonicalKey(const std::wstring& path)
{
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(StringUtil::ToUtf8(path), error);
    return error ? StringUtil::ToUtf8(path) : canonical.string();
}
} // namespace

IDocumentManager::~IDocumentManager() = default;

IDocumentManager* IDocumentManager::Get()
{
    return DocumentManager::GetInstance();
}

DocumentManager* DocumentManager::GetInstance()
{
    static DocumentManager manager;
    return &manager;
}

void DocumentManager::RegisterNewDocumentStep(DocumentStep step)
{
    NewDocumentSteps().push_back(std::move(step));
}

void DocumentManager::RegisterLoadStep(DocumentStep step)
{
    LoadSteps().push_back(std::move(step));
}

// The steps run in the order of their registration. The caller owns the result: it is not entered
// in openDocuments, so CloseDocument does not find it.
OwnerPtr<Document> DocumentManager::CreateDocument(DocumentKind kind) const
{
    OwnerPtr<Document> document = kind == DocumentKind::Family ? Document::CreateFamily() : Document::CreateProject();
    for (const auto& step : NewDocumentSteps())
        step(*document);
    return document;
}

DocumentLoadError DocumentManager::CheckFilePath(const std::wstring& filePath, std::wstring& cause)
{
    std::error_code statusError;
    (void)std::filesystem::status(StringUtil::ToUtf8(filePath), statusError);
    // A missing file or folder is no failure here; it falls through to the FileInfo checks, which
    // answer PathNotExist. Only this branch fills cause.
    if (statusError && statusError != std::errc::no_such_file_or_directory && statusError != std::errc::not_a_directory)
    {
        // The path may name a file; the system cannot tell (a loop of links, a path too long, no permission).
        cause = StringUtil::FromUtf8(statusError.message());
        return DocumentLoadError::ModelLoadFailed;
    }
    const FileInfo info(filePath);
    if (!info.exists)
        return DocumentLoadError::PathNotExist;
    if (!info.isFile)
        return DocumentLoadError::NotAFile;
    return DocumentLoadError::NoError;
}

DocumentManager::DocumentManager() = default;
DocumentManager::~DocumentManager() = default;

// A refused load returns null with loadError set, and the document enters openDocuments only as
// the last step, so no failure on the way leaves a half-loaded document registered.
IDocument* DocumentManager::LoadDocument(const std::wstring& filePath, const DocumentOpenOptions& options,
                                         DocumentLoadError& loadError, IDocumentOpenValidator* validator,
                                         std::set<std::wstring>& modulesNotLoaded)
{
    loadError = DocumentLoadError::NoError;
    // The call is recorded before any check, so refused loads show up in GetLoadCalls too. Later
    // steps fill in the same record through loadCalls.back().
    LoadCall record;
    record.filePath = filePath;
    record.options = options;
    loadCalls.push_back(std::move(record));
    loadError = CheckFilePath(filePath, loadCalls.back().cause);
    if (loadError != DocumentLoadError::NoError)
        return nullptr;
    const std::string key = CanonicalKey(filePath);
    if (openDocuments.count(key))
    {
        loadError = DocumentLoadError::DocumentAlreadyOpen;
        return nullptr;
    }
    // Reached only for a regular file that is not open yet; for any earlier refusal the record
    // keeps validatorCalled false.
    if (validator)
    {
        const std::wstring folder = DocumentFile::GetCustomDataFolder(filePath);
        const bool result = validator->ValidateBoforeDocumentOpen(folder);
        LoadCall& call = loadCalls.back();
        call.validatorCalled = true;
        call.customDataFolder = folder;
        call.validatorResult = result;
        call.validatorMessage = validator->GetErrorMessage();
    }
    // Set ahead of the switch so that the caller finds the value even when the load leaves by an
    // exception. ReturnNoDocument with the default storedError gives null together with NoError.
    if (failures.load != LoadFailure::None)
        loadError = failures.storedError;
    switch (failures.load)
    {
    case LoadFailure::ThrowStandardException:
        throw std::runtime_error("the load was made to fail");
    case LoadFailure::ThrowOtherException:
        throw LoadInterrupted();
    case LoadFailure::ReturnNoDocument:
        return nullptr;
    case LoadFailure::None:
        break;
    }
    OwnerPtr<Document> document;
    // Collected in a local set, so a load that fails leaves the caller's modulesNotLoaded as it
    // was.
    std::set<std::wstring> requiredModules;
    try
    {
        document = DocumentFile::Load(filePath, &requiredModules);
    }
    catch (const DocumentFile::ReadError& error)
    {
        // The file can vanish or be replaced between CheckFilePath and the read, so the same
        // answers are worked out again from the read itself: ENOENT gives PathNotExist, just as
        // the earlier check would. This handler must stand before the one for std::exception,
        // which would otherwise take a ReadError for a damaged file.
        loadError = error.notAFile                                    ? DocumentLoadError::NotAFile
                    : error.error == ENOENT || error.error == ENOTDIR ? DocumentLoadError::PathNotExist
                                                                      : DocumentLoadError::ModelLoadFailed;
        loadCalls.back().cause = StringUtil::FromUtf8(error.what());
        return nullptr;
    }
    catch (const std::bad_alloc&)
    {
        loadError = DocumentLoadError::ModelLoadFailed;
        loadCalls.back().cause = L"out of memory while reading the file";
        return nullptr;
    }
    catch (const std::exception& error)
    {
        loadError = DocumentLoadError::FileDamaged;
        loadCalls.back().cause = StringUtil::FromUtf8(error.what());
        return nullptr;
    }
    // Steps run before the document is registered, so one that throws leaves nothing open and the
    // same path can be loaded again. Only standard exceptions are turned into a load error here;
    // others pass on to the caller.
    try
    {
        for (const auto& step : LoadSteps())
            step(*document);
    }
    catch (const std::exception& error)
    {
        // The text goes into loadStepFailure and not into cause, which keeps a failed step apart
        // from a file that could not be read.
        loadCalls.back().loadStepFailure = StringUtil::FromUtf8(error.what());
        loadError = DocumentLoadError::ModelLoadFailed;
        return nullptr;
    }
    // A missing module does not refuse the load; it is only reported. If the file names QxDraft
    // and QxOther and only QxDraft is loaded, QxOther is added. Names already in the caller's set
    // stay.
    const std::set<std::wstring> loaded = GetLoadedModules();
    for (const auto& module : requiredModules)
        if (!loaded.count(module))
            modulesNotLoaded.insert(module);
    // The plain pointer is taken before the owner moves into the map. The manager owns the
    // document from here on, and the pointer holds until CloseDocument or Reset.
    IDocument* opened = document.get();
    openDocuments[key] = std::move(document);
    return opened;
}

bool DocumentManager::SaveDocument(const IDocument& document, const std::wstring& filePath,
                                   DocumentSaveError& saveError)
{
    std::wstring why;
    return SaveDocument(document, filePath, {}, saveError, why);
}

bool DocumentManager::SaveDocument(const IDocument& document, const std::wstring& filePath,
                                   std::vector<DocumentFile::CompanionFile> companions, DocumentSaveError& saveError,
                                   std::wstring& why)
{
    // Checked before anything is written and before saveError is touched, so a foreign document
    // leaves both the disk and saveError as they were.
    const auto* stored = dynamic_cast<const Document*>(&document);
    if (!stored)
        throw std::invalid_argument("only a vela::Document can be saved");
    saveError = DocumentSaveError::NoError;
    DocumentFile::SaveOptions options;
    options.requiredModules = GetLoadedModules();
    options.companions = std::move(companions);
    // A copy, because the save counts down through the pointer: each save starts with the full
    // allowance and the setting itself stays. A negative value leaves stepsLeft null, which means
    // no limit.
    int stepsLeft = failures.saveStepsAllowed;
    if (stepsLeft >= 0)
        options.stepsLeft = &stepsLeft;
    std::string cause;
    if (!DocumentFile::Save(*stored, filePath, options, cause))
    {
        // The platform has no error value for each cause; the text tells the user which it was.
        saveError = DocumentSaveError::PathNotExist;
        why = StringUtil::FromUtf8(cause);
        return false;
    }
    return true;
}

bool DocumentManager::CloseDocument(const IDocument* document)
{
    // The map is ordered by path, so the document is found by comparing addresses. Erasing
    // destroys it and ends the validity of the iterator, hence the immediate return.
    for (auto it = openDocuments.begin(); it != openDocuments.end(); ++it)
        if (it->second.get() == document)
        {
            openDocuments.erase(it);
            return true;
        }
    return false;
}

std::set<std::wstring> DocumentManager::GetLoadedModules() const
{
    // A set given through SetLoadedModules wins even when it is empty, which is how a host with no
    // modules is expressed.
    if (loadedModules)
        return *loadedModules;
    // A variable set to nothing counts as not set and leads to the built-in list. Spaces around
    // names are trimmed, so "QxDraft, QxStructure" gives two clean names.
    if (const char* fromEnvironment = std::getenv("VELA_LOADED_MODULES"); fromEnvironment && *fromEnvironment)
    {
        std::set<std::wstring> modules;
        for (const auto& name : StringUtil::SplitString(StringUtil::FromUtf8(fromEnvironment), L",", true))
            modules.insert(StringUtil::TrimSpace(name));
        return modules;
    }
    return {L"VelaDevService", L"VelaModelInterface", L"VelaModel",   L"VelaDatabase",
            L"VelaFoundation", L"VelaMathInterface",  L"QxModelBase", L"QxStructure",
            L"QxTopography",   L"QxAidedModel",       L"QxDraft"};
}

// Pointers handed out by LoadDocument end here. The registered new-document and load steps stay,
// since modules register them once and would not do so again.
void DocumentManager::Reset()
{
    openDocuments.clear();
    loadedModules.reset();
    loadCalls.clear();
    failures = Failures();
}
} // namespace vela
