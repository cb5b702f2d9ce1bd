// Reads a project's version file while the platform opens the project.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaModelInterface/IDocumentOpenValidator.h"

#include <string>

namespace qx
{
/// Reads "quarrix_version.txt" in the custom data folder that the document manager passes: lines
/// "QuarrixVersion:<version>" and "ProjectUniqueIdentifier:<identifier>", the last of each key winning.
/// Without the file the values of construction stay: version "1.5.0.0" and a fresh GUID string.
class QX_PLATFORM_INTERFACE_API QxDocumentOpenValidator : public vela::IDocumentOpenValidator
{
public:
    QxDocumentOpenValidator();
    QxDocumentOpenValidator(const QxDocumentOpenValidator& other);
    QxDocumentOpenValidator& operator=(const QxDocumentOpenValidator& other);
    ~QxDocumentOpenValidator() override;

    /// False only when reading the file raised an error; a missing or unopenable file is no failure.
    bool ValidateBoforeDocumentOpen(const std::wstring& customDataFolderPath) override;
    const std::wstring& GetErrorMessage() override;

    std::wstring GetCustomDataFolderPath();
    std::wstring GetProjectVersion();
    std::wstring GetProjectUniqueIdentifier();

    std::wstring customDataFolderPath;
    std::wstring projectVersion;
    std::wstring errorMessage;
    std::wstring projectUniqueIdentifier;
};
} // namespace qx
