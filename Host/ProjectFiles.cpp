// Saving a project as the application does: the project file, and the version file in its data folder.
#include "ProjectFiles.h"

#include "VelaDevService/FilePath.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModelInterface/IDocumentManager.h"

#include <filesystem>
#include <fstream>

namespace host
{
const wchar_t* const VersionFileName = L"quarrix_version.txt";

bool SaveProject(const vela::Document& document, const std::wstring& path, const std::wstring& version,
                 const std::wstring& projectUniqueIdentifier)
{
    vela::DocumentSaveError saveError = vela::DocumentSaveError::NoError;
    if (!vela::IDocumentManager::Get()->SaveDocument(document, path, saveError))
        return false;
    const std::wstring folder = vela::DocumentFile::GetCustomDataFolder(path);
    std::error_code error;
    std::filesystem::create_directories(vela::StringUtil::ToUtf8(folder), error);
    if (error)
        return false;
    std::ofstream out(vela::StringUtil::ToUtf8(vela::FilePath::Combine(folder, VersionFileName)),
                      std::ios::binary | std::ios::trunc);
    out << "QuarrixVersion:" << vela::StringUtil::ToUtf8(version) << "\n"
        << "ProjectUniqueIdentifier:" << vela::StringUtil::ToUtf8(projectUniqueIdentifier) << "\n";
    return static_cast<bool>(out.flush());
}
} // namespace host
