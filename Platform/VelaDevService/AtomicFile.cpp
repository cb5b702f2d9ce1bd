// A file written so that, whatever happens, the old file or the new one stands whole.
#include "VelaDevService/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vela
{
namespace
{
constexpr std::size_t kBufferSize = 1 << 20;

bool SyncFolder(const std::string& path)
{
    const int folder = ::open(AtomicFile::FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

// The temporary files of a target are named after it: TARGET.tmp-PID-N.
std::string TemporaryPrefix(const std::string& target)
{
    return target + ".tmp-";
}

bool IsNumber(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.substr(0, prefix.size()) != prefix)
        return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && IsNumber(name.substr(0, dash)) && IsNumber(name.substr(dash + 1));
}

// The owner only a privileged saver may give, the group only one who belongs to it: both are tried, neither is
// required. The permissions are kept; set-id bits are not, a project file has no use for them.
bool KeepOwnerAndMode(int descriptor, const struct stat& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0)
        errno = 0; // the file stays the saver's
    return ::fchmod(descriptor, old.st_mode & 0777) == 0;
}

// Why a save does not write at or into what stands at path (empty when it may): one rule for the version file and
// the data folder, so that no link sends the save elsewhere.
std::string Refusal(const std::string& path, const struct stat& status, bool folder)
{
    if (S_ISLNK(status.st_mode))
        return path + " is a symbolic link";
    if (folder)
        return S_ISDIR(status.st_mode) ? "" : path + " is not a folder";
    if (S_ISDIR(status.st_mode))
        return path + " is a folder";
    return S_ISREG(status.st_mode) ? "" : path + " is not a regular file";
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
    // A file taking an old one's place is made private until it has the old one's owner and mode.
    struct stat old;
    const bool replacesAFile = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string candidate =
            TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacesAFile ? 0600 : 0666);
        if (descriptor >= 0)
        {
            temporary = candidate;
            return !replacesAFile || KeepOwnerAndMode(descriptor, old) ||
                   Fail("cannot give " + temporary + " the permissions of " + target);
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

std::string AtomicFile::FolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool AtomicFile::CheckTarget(const std::string& target, Links links, std::string& error)
{
    const std::string name = std::filesystem::path(target).filename().string();
    if (name.empty() || name == "." || name == "..")
    {
        error = "'" + target + "' is not the name of a file";
        return false;
    }
    struct stat status;
    if (::lstat(target.c_str(), &status) != 0)
    {
        int cause = errno;
        if (cause == ENOENT) // a new file, in a folder that must be there
        {
            if (::stat(FolderOf(target).c_str(), &status) != 0)
                cause = errno;
            else if (!S_ISDIR(status.st_mode))
                cause = ENOTDIR;
            else
                return true;
        }
        error = "cannot save " + target + ": " + std::strerror(cause);
        return false;
    }
    if (S_ISLNK(status.st_mode) && links == Links::Replace)
        return true;
    error = Refusal(target, status, false);
    return error.empty();
}

bool AtomicFile::CheckFolder(const std::string& folder, std::string& error)
{
    struct stat status;
    if (::lstat(folder.c_str(), &status) != 0)
    {
        if (errno == ENOENT)
            return true;
        error = "cannot save into " + folder + ": " + std::strerror(errno);
        return false;
    }
    error = Refusal(folder, status, true);
    return error.empty();
}

void AtomicFile::RemoveStaleTemporaries(const std::string& target)
{
    const std::string prefix = std::filesystem::path(TemporaryPrefix(target)).filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error))
        if (IsTemporaryName(entry->path().filename().string(), prefix) &&
            entry->symlink_status(error).type() == std::filesystem::file_type::regular)
            ::unlink(entry->path().c_str());
}
} // namespace vela
