// An advisory lock that one writer of a file holds, so that a second writer is refused rather than interleaved.
#include "VelaDevService/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vela
{
FileLock::FileLock(const std::string& target)
{
    const std::string path = target + ".lock";
    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (opened < 0)
    {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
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
