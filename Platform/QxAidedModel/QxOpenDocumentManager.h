// The product's record of open projects, and the running application's version.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>
#include <vector>

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API QxOpenDocumentManager
{
public:
    struct OpenDocument
    {
        const vela::IDocument* document; ///< may be null: a failed open is recorded too
        std::wstring customDataFolder;
        std::wstring projectVersion;
        std::wstring projectUniqueIdentifier;
    };

    static QxOpenDocumentManager* GetInstance();

    bool AddDocument(const vela::IDocument* document, const std::wstring& customDataFolder,
                     const std::wstring& projectVersion, const std::wstring& projectUniqueIdentifier);
    /// The setting SetAppVersion, else QX_APP_VERSION, else "1.6.0.0".
    std::wstring GetAppVersion() const;
    void SetAppVersion(const std::wstring& version) { appVersion = version; }

    const std::vector<OpenDocument>& GetDocuments() const { return documents; }
    void Reset();

    struct Failures
    {
        bool throwOnAddDocument = false; ///< AddDocument raises std::runtime_error and records nothing
    } failures;

private:
    std::wstring appVersion;
    std::vector<OpenDocument> documents;
};
} // namespace qx
