// Reads a project's version file while the platform opens the project.
#include "QxDocumentOpenValidator.h"

#include "QxLibrarySettings.h"
#include "VelaDevService/FileInfo.h"
#include "VelaDevService/FilePath.h"
#include "VelaDevService/LogManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModelInterface/UniIdentity.h"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <istream>
#include <limits>
#include <memory>
#include <vector>

namespace qx
{
namespace
{
const wchar_t* const VersionFileName = L"quarrix_version.txt";
const wchar_t* const VersionKey = L"QuarrixVersion";
const wchar_t* const IdentifierKey = L"ProjectUniqueIdentifier";

/// Reads the version file line by line, each byte one character. A CR right before a line feed is dropped.
/// Only the named regular file is read: a link in its place, a pipe, a device or a name holding a NUL yields
/// no line, as does a file that cannot be opened. A line of more than MaxLineLength bytes before its line feed is
/// skipped whole: no line that the application writes comes near it, and a damaged file then cannot take the memory.
class VersionFileReader
{
public:
    static constexpr std::size_t MaxLineLength = std::size_t{64} * 1024;

    explicit VersionFileReader(const std::wstring& path)
    {
        const std::string name = vela::StringUtil::ToUtf8(path);
        // A NUL would cut the name short and name another file.
        if (name.find('\0') != std::string::npos)
            return;
        // Opened without following a link or waiting for a pipe's writer, and checked before anything is read.
        const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status;
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        {
            ::close(descriptor);
            return;
        }
        file = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(descriptor, std::ios::in);
        stream.rdbuf(file.get());
    }

    /// The next line without its line end; false at the end of the file or when reading fails.
    bool ReadLine(std::wstring& line)
    {
        while (file)
        {
            stream.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (stream.fail() && !stream.eof())
            {
                // Longer than MaxLineLength: the rest of it goes unread into memory.
                stream.clear();
                stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
                continue;
            }
            if (stream.fail())
                return false;
            // A last line without a line end still counts; otherwise the count holds the line feed.
            const bool endedByLineFeed = !stream.eof();
            const std::streamsize length = stream.gcount() - (endedByLineFeed ? 1 : 0);
            line.clear();
            for (std::streamsize i = 0; i < length; ++i)
                line.push_back(static_cast<wchar_t>(static_cast<unsigned char>(buffer[i])));
            if (endedByLineFeed && !line.empty() && line.back() == L'\r')
                line.pop_back();
            return true;
        }
        return false;
    }

    void Close()
    {
        stream.rdbuf(nullptr);
        file.reset();
    }

private:
    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> file; ///< closes the descriptor
    std::istream stream{nullptr};
    std::vector<char> buffer = std::vector<char>(MaxLineLength + 1);
};
} // namespace

QxDocumentOpenValidator::QxDocumentOpenValidator()
    : projectVersion(L"1.5.0.0"), projectUniqueIdentifier(vela::UniIdentity::Create().GetGuidString())
{
}

QxDocumentOpenValidator::QxDocumentOpenValidator(const QxDocumentOpenValidator& other)
    : vela::IDocumentOpenValidator(other), customDataFolderPath(other.customDataFolderPath),
      projectVersion(other.projectVersion), errorMessage(other.errorMessage),
      projectUniqueIdentifier(other.projectUniqueIdentifier)
{
}

QxDocumentOpenValidator& QxDocumentOpenValidator::operator=(const QxDocumentOpenValidator& other)
{
    if (this == &other)
        return *this;
    vela::WeakReferenceable::operator=(other);
    customDataFolderPath = other.customDataFolderPath;
    projectVersion = other.projectVersion;
    errorMessage = other.errorMessage;
    projectUniqueIdentifier = other.projectUniqueIdentifier;
    return *this;
}

QxDocumentOpenValidator::~QxDocumentOpenValidator() = default;

bool QxDocumentOpenValidator::ValidateBoforeDocumentOpen(const std::wstring& folder)
{
    customDataFolderPath = folder;
    const std::wstring path = vela::FilePath::Combine(folder, VersionFileName);
    const vela::FileInfo info(path);
    if (!(info.exists && info.isFile))
        return true;
    try
    {
        VersionFileReader reader(path);
        std::wstring line;
        while (reader.ReadLine(line))
        {
            const std::vector<std::wstring> parts = vela::StringUtil::SplitString(line, L":", false);
            if (parts.size() != 2)
                continue;
            if (parts[0] == VersionKey)
                projectVersion = parts[1];
            else if (parts[0] == IdentifierKey)
                projectUniqueIdentifier = parts[1];
        }
        reader.Close();
        return true;
    }
    catch (const std::exception&)
    {
        if (vela::LogFile* log = vela::LogManager::CreateOrGetForWrite(L"", L"", false))
            log->WriteLine(vela::LogTypeOfLogManager::Fatal, L"读取项目版本文件" + path + L"失败!", false);
        errorMessage = L"quarrix_version.txt文件异常，请加QQ群：" + detail::SupportGroupContact() + L"，联系群主处理。";
        return false;
    }
}

const std::wstring& QxDocumentOpenValidator::GetErrorMessage()
{
    return errorMessage;
}

std::wstring QxDocumentOpenValidator::GetCustomDataFolderPath()
{
    return customDataFolderPath;
}

std::wstring QxDocumentOpenValidator::GetProjectVersion()
{
    return projectVersion;
}

std::wstring QxDocumentOpenValidator::GetProjectUniqueIdentifier()
{
    return projectUniqueIdentifier;
}
} // namespace qx
