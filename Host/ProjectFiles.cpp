// Saving a project as the application does: the project file, and the version file in its data folder.
#include "ProjectFiles.h"

#include "VelaDevService/FilePath.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"

namespace host
{
const wchar_t* const VersionFileName = L"quarrix_version.txt";

bool SaveProject(const vela::Document& document, const std::wstring& path, const std::wstring& version,
                 const std::wstring& projectUniqueIdentifier, std::wstring& why)
{
    // The save makes the data folder, after it has checked the targets and taken the lock.
    const std::wstring folder = vela::DocumentFile::GetCustomDataFolder(path);
    const std::string text = "QuarrixVersion:" + vela::StringUtil::ToUtf8(version) + "\n" +
                             "ProjectUniqueIdentifier:" + vela::StringUtil::ToUtf8(projectUniqueIdentifier) + "\n";
    vela::DocumentSaveError saveError = vela::DocumentSaveError::NoError;
    return vela::DocumentManager::GetInstance()->SaveDocument(
        document, path, {{vela::FilePath::Combine(folder, VersionFileName), text}}, saveError, why);
}
} // namespace host
