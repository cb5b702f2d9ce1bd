// A file written so that, whatever happens, the old file or the new one stands whole.
#include "VelaDevService/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vela
{
namespace
{
constexpr std::size_t kBufferSize = 1 << 20;

std::string FolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool SyncFolder(const std::string& path)
{
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

bool TakeStep(int* stepsLeft)
{
    if (!stepsLeft || *stepsLeft < 0)
        return true;
    if (*stepsLeft == 0)
        return false;
    --*stepsLeft;
    return true;
}
} // namespace

AtomicFile::AtomicFile(std::string target, int* stepsLeft) : target(std::move(target)), stepsLeft(stepsLeft)
{
    buffer.reserve(kBufferSize);
}

AtomicFile::~AtomicFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
    if (!temporary.empty() && !replaced)
        ::unlink(temporary.c_str());
}

bool AtomicFile::Fail(const std::string& what)
{
    error = what + ": " + std::strerror(errno);
    return false;
}

bool AtomicFile::Step()
{
    if (TakeStep(stepsLeft))
        return true;
    errno = EIO;
    error = "the save was made to fail here: " + std::string(std::strerror(EIO));
    return false;
}

bool AtomicFile::Open()
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string candidate = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
        {
            temporary = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return Fail("cannot create a file beside " + target);
}

bool AtomicFile::Flush()
{
    for (std::size_t written = 0; written < buffer.size();)
    {
        if (!Step())
            return false;
        const ssize_t count = ::write(descriptor, buffer.data() + written, buffer.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return Fail("cannot write " + target);
        written += static_cast<std::size_t>(count);
    }
    buffer.clear();
    return true;
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (descriptor < 0)
        return false;
    if (buffer.size() + bytes.size() > kBufferSize && !Flush())
        return false;
    buffer.append(bytes);
    return buffer.size() < kBufferSize || Flush();
}

bool AtomicFile::Finish()
{
    if (descriptor < 0 || !Flush())
        return false;
    if (!Step() || ::fsync(descriptor) != 0)
        return error.empty() ? Fail("cannot flush " + target + " to disk") : false;
    if (::close(descriptor) != 0)
    {
        descriptor = -1;
        return Fail("cannot close " + target);
    }
    descriptor = -1;
    return true;
}

bool AtomicFile::Replace()
{
    if (temporary.empty() || descriptor >= 0 || replaced)
        return false;
    if (!Rename(temporary, target, stepsLeft, error))
        return false;
    replaced = true;
    return true;
}

bool AtomicFile::Rename(const std::string& from, const std::string& to, int* stepsLeft, std::string& error)
{
    if (!TakeStep(stepsLeft))
    {
        error = "the save was made to fail here: " + std::string(std::strerror(EIO));
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0)
    {
        error = "cannot replace " + to + ": " + std::strerror(errno);
        return false;
    }
    // The rename stands; a folder that cannot be flushed only loses the guarantee against a power cut.
    SyncFolder(to);
    return true;
}
} // namespace vela
