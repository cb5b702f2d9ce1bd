// The platform's document manager: loading project files, with their error codes and open options.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <cstdint>
#include <set>
#include <string>

namespace vela
{
class IDocument;
class IDocumentOpenValidator;

/// Why a load gave no document (or gave one with a reservation).
enum class DocumentLoadError : std::int32_t
{
    NoError = 0,
    PathNotExist = 1,
    NotAFile = 2,
    FileDamaged = 3,
    ModelLoadFailed = 4,
    MaterialLoadFailed = 5,
    FileInUseOpenedReadOnly = 6,
    FileLockedOpenedReadOnly = 7,
    DocumentAlreadyOpen = 8,
    DocumentOpenAsLink = 9,
    ObjectHasBadData = 10,
    UnknownObjects = 11,
};

enum class DocumentSaveError : std::int32_t
{
    NoError = 0,
    PathNotExist = 1,
    MaterialCannotBeSaved = 2,
};

/// Five flags that the caller of a load passes; what they mean is the document manager's, which records them.
struct DocumentOpenOptions
{
    bool first = false;
    bool second = false;
    bool third = false;
    bool fourth = false;
    bool fifth = false;
};

class VELA_API IDocumentManager
{
public:
    virtual ~IDocumentManager();

    static IDocumentManager* Get();

    /// Loads a project file. The validator is borrowed for the call and asked about the file's custom data
    /// folder; modulesNotLoaded receives the modules that the file needs and that are not loaded. Gives the
    /// document, which the manager keeps, or null with the reason in loadError.
    virtual IDocument* LoadDocument(const std::wstring& filePath, const DocumentOpenOptions& options,
                                    DocumentLoadError& loadError, IDocumentOpenValidator* validator,
                                    std::set<std::wstring>& modulesNotLoaded) = 0;
    /// Writes the document to a project file; false with the reason in saveError.
    virtual bool SaveDocument(const IDocument& document, const std::wstring& filePath,
                              DocumentSaveError& saveError) = 0;
};
} // namespace vela
