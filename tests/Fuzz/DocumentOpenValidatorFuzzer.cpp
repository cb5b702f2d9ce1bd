// Fuzzes the version-file reader: the input, after a padding line that moves it across the reader's buffer
// boundary, is written as the version file and validated; the values must match a plain reading of the file.
#include "QxDocumentOpenValidator.h"

#include "VelaDevService/LogManager.h"
#include "VelaDevService/StringUtil.h"

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
const std::size_t MaxLineLength = std::size_t{64} * 1024;

class Folder
{
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxfuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        vela::LogManager::SetLogFolder(vela::StringUtil::FromUtf8((root / "logs").string()));
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
};

/// The reading that the validator must agree with: whole lines at line feeds, a CR before a line feed
/// dropped, too long lines skipped, each byte one character, lines of exactly one colon.
void ReadPlainly(const std::string& content, std::wstring& version, std::wstring& identifier)
{
    std::size_t start = 0;
    while (start < content.size())
    {
        std::size_t end = content.find('\n', start);
        const bool lineEnd = end != std::string::npos;
        if (!lineEnd)
            end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.size() > MaxLineLength)
            continue;
        if (lineEnd && !line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || line.find(':', colon + 1) != std::string::npos)
            continue;
        std::wstring value;
        for (std::size_t i = colon + 1; i < line.size(); ++i)
            value.push_back(static_cast<wchar_t>(static_cast<unsigned char>(line[i])));
        const std::string key = line.substr(0, colon);
        if (key == "QuarrixVersion")
            version = value;
        else if (key == "ProjectUniqueIdentifier")
            identifier = value;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Folder folder;
    std::string content;
    if (size > 0)
        content = std::string(16 * 1024 - 1 - data[0] % 64, '#') + "\n";
    content.append(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    std::ofstream(folder.root / "quarrix_version.txt", std::ios::binary | std::ios::trunc) << content;

    qx::QxDocumentOpenValidator validator;
    std::wstring version = validator.GetProjectVersion();
    std::wstring identifier = validator.GetProjectUniqueIdentifier();
    ReadPlainly(content, version, identifier);
    if (!validator.ValidateBoforeDocumentOpen(vela::StringUtil::FromUtf8(folder.root.string())))
        std::abort();
    if (validator.GetProjectVersion() != version || validator.GetProjectUniqueIdentifier() != identifier ||
        !validator.GetErrorMessage().empty())
        std::abort();
    return 0;
}
