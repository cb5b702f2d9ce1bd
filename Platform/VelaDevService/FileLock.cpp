// An advisory lock that one writer of a file holds, so that a second writer is refused rather than interleaved.
#include "VelaDevService/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vela
{
namespace
{
// Read-only, since flock needs no more: a lock file left by another user, who alone may write it, still serves.
// A link is not followed (it would make the save create or lock what it names) and a pipe is not waited on.
int OpenLockFile(const std::string& path)
{
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const int opened = ::open(path.c_str(), flags);
        if (opened >= 0 || errno != ENOENT)
            return opened;
        // Created only when missing: opening another user's file with O_CREAT is refused in a sticky folder.
        const int created = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (created >= 0 || errno != EEXIST)
            return created;
    }
    return -1;
}
} // namespace

FileLock::FileLock(const std::string& target)
{
    const std::string path = target + ".lock";
    const int opened = OpenLockFile(path);
    struct stat status;
    if (opened < 0)
    {
        error = errno == ELOOP && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)
                    ? "the lock file " + path + " is a symbolic link"
                    : "cannot open the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode))
    {
        error = "the lock file " + path + " is not a regular file";
        ::close(opened);
        return;
    }
    // flock locks belong to the open file, so a second open in this process is refused like another process.
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0)
    {
        error = errno == EWOULDBLOCK ? "in use: another save of " + target + " is under way"
                                     : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(opened);
        return;
    }
    descriptor = opened;
}

FileLock::~FileLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
} // namespace vela
