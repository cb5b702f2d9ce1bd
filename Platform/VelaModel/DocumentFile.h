// Project files on disk: a document's whole state as JSON, and the project's custom data folder.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModel/Document.h"

#include <set>
#include <string>

namespace vela
{
/// A project file is one UTF-8 JSON object
///     {"format": "vela-document", "version": 1, "modules": ["QxModelBase", ...], "document": {...}}
/// where "modules" (optional, none when absent) names the modules that the file needs to be read whole.
/// Its custom data folder is the folder beside it named after the file with ".data" appended
/// ("house.qxp" has "house.qxp.data/"); saving a document never writes into that folder.
class VELA_API DocumentFile
{
public:
    static constexpr int FormatVersion = 1;

    /// Writes the document; false when the file cannot be written.
    static bool Save(const Document& document, const std::wstring& path,
                     const std::set<std::wstring>& requiredModules = {});
    /// Reads a document, and into requiredModules (when given) the modules the file names; throws
    /// std::runtime_error (or a JSON error) for a file that is not a stored document.
    static OwnerPtr<Document> Load(const std::wstring& path, std::set<std::wstring>* requiredModules = nullptr);
    /// The custom data folder of a project file, without a trailing separator.
    static std::wstring GetCustomDataFolder(const std::wstring& path);
};
} // namespace vela
