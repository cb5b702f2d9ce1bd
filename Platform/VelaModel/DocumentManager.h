// The platform's document manager: project files loaded and saved for real, with failures on demand.
#pragma once

#include "VelaModel/Document.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModelInterface/IDocumentManager.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vela
{
/// Loads project files (DocumentFile) and keeps the documents it opened until they are closed. A load
/// checks, in this order: the path exists (else PathNotExist), names a file (else NotAFile), is not open
/// already (else DocumentAlreadyOpen); then it calls the validator with the file's custom data folder,
/// reads the file and reports the modules that the file needs and the host has not loaded. A file that is not
/// a whole stored document gives FileDamaged; a path or file the system cannot read (no permission, a loop of
/// links, a path too long, a read error, no memory left) gives ModelLoadFailed; either way the load's record
/// keeps the cause. The validator's answer and message are recorded; the load goes on whatever it says.
/// Saving records the loaded modules as those that the file needs.
class VELA_API DocumentManager : public IDocumentManager
{
public:
    /// The manager that IDocumentManager::Get() answers.
    static DocumentManager* GetInstance();

    /// What modules above this one do to the documents the manager makes and loads (the upgrades).
    using DocumentStep = std::function<void(Document&)>;
    /// Runs on every document that CreateDocument makes.
    static void RegisterNewDocumentStep(DocumentStep step);
    /// Runs on every document read by LoadDocument before it is handed back. A step that throws fails the
    /// load with ModelLoadFailed; the document is dropped and the file is left as it was.
    static void RegisterLoadStep(DocumentStep step);
    /// What a load checks of the path before it reads: NoError when it names a regular file (or a link to one),
    /// else PathNotExist, NotAFile, or ModelLoadFailed with the system's cause (a loop of links, a path too long,
    /// no permission) in cause.
    static DocumentLoadError CheckFilePath(const std::wstring& filePath, std::wstring& cause);

    DocumentManager();
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;
    ~DocumentManager() override;

    IDocument* LoadDocument(const std::wstring& filePath, const DocumentOpenOptions& options,
                            DocumentLoadError& loadError, IDocumentOpenValidator* validator,
                            std::set<std::wstring>& modulesNotLoaded) override;
    /// PathNotExist when the file cannot be written (its folder is missing, or it is a folder); throws
    /// std::invalid_argument for a document that is not a vela::Document.
    bool SaveDocument(const IDocument& document, const std::wstring& filePath, DocumentSaveError& saveError) override;
    /// As SaveDocument, with files saved together with the project file (see DocumentFile::SaveOptions); why
    /// receives the cause of a failure, as the system gives it.
    bool SaveDocument(const IDocument& document, const std::wstring& filePath,
                      std::vector<DocumentFile::CompanionFile> companions, DocumentSaveError& saveError,
                      std::wstring& why);

    /// Forgets an open document and destroys it; false when the manager does not hold it.
    bool CloseDocument(const IDocument* document);
    /// A new, empty document of the kind (Document::CreateProject or CreateFamily) after the new-document steps.
    OwnerPtr<Document> CreateDocument(DocumentKind kind) const;
    std::size_t GetOpenDocumentCount() const { return openDocuments.size(); }

    /// The modules the host has loaded: SetLoadedModules, else VELA_LOADED_MODULES (names separated by
    /// ","), else the platform's and the product's own modules.
    std::set<std::wstring> GetLoadedModules() const;
    void SetLoadedModules(std::set<std::wstring> modules) { loadedModules = std::move(modules); }

    struct LoadCall
    {
        std::wstring filePath;
        DocumentOpenOptions options;
        bool validatorCalled = false;
        std::wstring customDataFolder; ///< what the validator was given
        bool validatorResult = false;
        std::wstring validatorMessage; ///< its GetErrorMessage after the call
        std::wstring cause;            ///< why the load failed, when it did
        std::wstring loadStepFailure;  ///< what a load step threw
    };
    /// Every LoadDocument call since the last reset, in order.
    const std::vector<LoadCall>& GetLoadCalls() const { return loadCalls; }

    enum class LoadFailure
    {
        None,
        ThrowStandardException, ///< a std::runtime_error, after the validator
        ThrowOtherException,    ///< an exception of no standard type, after the validator
        ReturnNoDocument,       ///< null without raising, after the validator
    };
    struct Failures
    {
        LoadFailure load = LoadFailure::None;
        /// Stored into the load error before a failure above.
        DocumentLoadError storedError = DocumentLoadError::NoError;
        /// When not negative, the disk steps (writes, flushes, renames) a save may take before it fails as a
        /// crash there would.
        int saveStepsAllowed = -1;
    } failures;

    /// Closes every document and puts settings, switches and records back.
    void Reset();

private:
    std::map<std::string, OwnerPtr<Document>> openDocuments; ///< by the file's canonical path
    std::optional<std::set<std::wstring>> loadedModules;
    std::vector<LoadCall> loadCalls;
};
} // namespace vela
