// Opening a project file: the platform's load with the version-file check, and the message for the user.
#pragma once

#include "QxDocumentLoadError.h"
#include "QxPlatformInterfaceExport.h"
#include "VelaModelInterface/IDocumentManager.h"

#include <string>

namespace vela
{
class IDocument;
}

namespace qx
{
class QxDocUtils
{
public:
    /// Loads the project file through the platform's document manager with a QxDocumentOpenValidator and
    /// registers the result, a null document included, with the open-document manager. The message names the
    /// modules not loaded (productError 1), else asks for an upgrade when the project's version is higher than
    /// the application's (productError 2), else tells the load error. With giveFreshIdentifier the project is
    /// registered under a new GUID string instead of the identifier in its version file; the other two flags
    /// are passed through to the document manager. True when a document was opened.
    QX_PLATFORM_INTERFACE_API static bool OpenDocument(const std::wstring& filePath, bool firstOption,
                                                       bool giveFreshIdentifier, bool thirdOption,
                                                       vela::IDocument*& document, vela::DocumentLoadError& loadError,
                                                       QxDocumentLoadError& productError, std::wstring& message);

    QX_PLATFORM_INTERFACE_API QxDocUtils& operator=(const QxDocUtils& other);
    QX_PLATFORM_INTERFACE_API QxDocUtils& operator=(QxDocUtils&& other) noexcept;

private:
    /// Compares two versions of four "."-separated numbers part by part; higher tells that the first is
    /// higher. False, with a warning, when either is empty or not of four non-empty parts where it matters.
    QX_PLATFORM_INTERFACE_API static bool CompareVersion(const std::wstring& firstVersion,
                                                         const std::wstring& secondVersion, bool& higher);
};
} // namespace qx
