// Project files on disk: a document's whole state as JSON, and the project's custom data folder.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModel/Document.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vela
{
/// A project file is one UTF-8 JSON object
///     {"format": "vela-document", "version": 1, "modules": ["QxModelBase", ...], "document": {...}}
/// where "modules" (optional, none when absent) names the modules that the file needs to be read whole.
/// Its custom data folder is the folder beside it named after the file with ".data" appended
/// ("house.qxp" has "house.qxp.data/"); a save writes into it only the companions it is given.
///
/// A save writes the file aside and renames it over the old one, so that the old file or the new one stands
/// whole whatever happens; while it runs it holds the advisory lock "house.qxp.lock" (left in place), and a
/// second save of the same file, from this process or another, is refused. It replaces only regular files (a
/// symbolic link in the project file's place is replaced by the file, what it names is untouched), keeping their
/// permissions and, as far as the saver may, their owner; it checks every target before it makes anything, and
/// removes the temporary files of earlier saves that were stopped midway.
class VELA_API DocumentFile
{
public:
    static constexpr int FormatVersion = 1;

    /// A file saved together with the project file, such as the version file in its custom data folder.
    struct CompanionFile
    {
        std::wstring path;
        std::string bytes;
    };
    struct SaveOptions
    {
        std::set<std::wstring> requiredModules;
        /// Saved so that a failure leaves the old project file and companions, or all the new ones: every file
        /// is written aside first, the companions are renamed into place (their old files kept under a second
        /// name ending ".old" until the end), the project file last. A crash between those renames leaves the
        /// new companions beside the old project file, and the ".old" files. A companion's folder is made when
        /// missing; a companion or its folder that is a symbolic link, or not a file or folder, is refused.
        std::vector<CompanionFile> companions;
        /// When given, the disk steps (writes, flushes, renames) allowed before the save fails as a crash would.
        int* stepsLeft = nullptr;
    };
    /// The file could not be read at all (errno gives why), or the path names no regular file (a folder, a FIFO);
    /// not a judgement on what it holds.
    class ReadError : public std::runtime_error
    {
    public:
        ReadError(int error, const std::string& what, bool notAFile = false)
            : std::runtime_error(what), error(error), notAFile(notAFile)
        {
        }
        int error;
        bool notAFile;
    };

    /// Writes the document; false when the file cannot be written.
    static bool Save(const Document& document, const std::wstring& path,
                     const std::set<std::wstring>& requiredModules = {});
    /// Writes the document and its companions; false with the reason (the system's text) in why.
    static bool Save(const Document& document, const std::wstring& path, const SaveOptions& options, std::string& why);
    /// Reads a document, and into requiredModules (when given) the modules the file names. Throws ReadError
    /// when the file cannot be read or the path names no regular file (without waiting on a FIFO),
    /// std::bad_alloc when memory runs out, and std::runtime_error for a file that is not a whole stored
    /// document: not JSON, a NUL byte anywhere, arrays and objects nested deeper than storage::MaxDepth, or a
    /// value its reader refuses (the cause names the element or part and the place of the value in it).
    static OwnerPtr<Document> Load(const std::wstring& path, std::set<std::wstring>* requiredModules = nullptr);
    /// The custom data folder of a project file, without a trailing separator.
    static std::wstring GetCustomDataFolder(const std::wstring& path);
};
} // namespace vela
