// A file written so that, whatever happens, the old file or the new one stands whole.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>
#include <string_view>

namespace vela
{
/// Writes into a new temporary file in the target's folder; Finish flushes it to disk, Replace renames it over
/// the target and flushes the folder. Until Replace the target is untouched; the destructor removes a temporary
/// file that did not replace it. Every step that changes the disk (each write call, each flush to disk, each
/// rename) first takes one from *stepsLeft when given, failing once none is left, as a crash there would.
/// A target that is a regular file keeps its permissions, and its owner and group as far as the saver may give them.
class VELA_API AtomicFile
{
public:
    /// What a symbolic link in the target's place gets: replaced by the new file (what it names is untouched), or
    /// refused.
    enum class Links
    {
        Replace,
        Refuse
    };
    explicit AtomicFile(std::string target, int* stepsLeft = nullptr);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// Creates the temporary file; false with the reason in GetError.
    bool Open();
    /// Buffers the bytes, writing whenever the buffer is full.
    bool Write(std::string_view bytes);
    /// Writes what is buffered and flushes the file to disk.
    bool Finish();
    /// Renames the finished file over the target and flushes the folder.
    bool Replace();

    const std::string& GetTarget() const { return target; }
    /// Why the last step failed, as the system says it ("No space left on device").
    const std::string& GetError() const { return error; }

    /// Renames, and flushes the folder of the new name; the error text is the system's.
    static bool Rename(const std::string& from, const std::string& to, int* stepsLeft, std::string& error);

    /// The folder that path is in ("." for a bare name).
    static std::string FolderOf(const std::string& path);
    /// Whether a file may be written at target, checked before anything is made: the name is a file's name (not
    /// "." or "..", no trailing "/"), and what stands there, if anything, is a regular file or, by the rule given,
    /// a symbolic link. False with the cause in error.
    static bool CheckTarget(const std::string& target, Links links, std::string& error);
    /// Whether files may be written into folder: it is missing (to be made) or a folder, not a symbolic link.
    static bool CheckFolder(const std::string& folder, std::string& error);
    /// Removes the temporary files that saves of target left when they were stopped (by their exact name
    /// pattern, regular files only). Only for a holder of the target's lock, under which no other save runs.
    static void RemoveStaleTemporaries(const std::string& target);

private:
    bool Fail(const std::string& what);
    bool Step();
    bool Flush();

    std::string target;
    std::string temporary;
    int* stepsLeft;
    int descriptor = -1;
    bool replaced = false;
    std::string buffer;
    std::string error;
};
} // namespace vela
