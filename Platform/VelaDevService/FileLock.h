// An advisory lock that one writer of a file holds, so that a second writer is refused rather than interleaved.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
/// Locks the file named after the target with ".lock" appended (created when missing, left in place), for
/// as long as the object lives. Another holder, in this process or another, is refused. The lock file is opened
/// read-only, so one left by another user serves too; one that is a symbolic link or not a regular file is refused.
class VELA_API FileLock
{
public:
    explicit FileLock(const std::string& target);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool IsHeld() const { return descriptor >= 0; }
    /// Why the lock is not held ("in use by another save", or the system's text).
    const std::string& GetError() const { return error; }

private:
    int descriptor = -1;
    std::string error;
};
} // namespace vela
