// The product's record of open projects, and the running application's version.
#include "QxAidedModel/QxOpenDocumentManager.h"

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <cstdlib>
#include <stdexcept>

namespace qx
{
namespace
{
// Records AddDocument calls in order and works out the application version from three sources. All
// callers share the one manager that GetInstance builds on first use, so the hook registered here
// calls Reset to drop its records, version setting and requested failures.
const vela::testcontrol::ResetRegistrar reset([] { QxOpenDocumentManager::GetInstance()->Reset(); });
}

QxOpenDocumentManager* QxOpenDocumentManager::GetInstance()
{
    static QxOpenDocumentManager manager;
    return &manager;
}

bool QxOpenDocumentManager::AddDocument(const vela::IDocument* document, const std::wstring& customDataFolder,
                                        const std::wstring& projectVersion, const std::wstring& projectUniqueIdentifier)
{
    if (failures.throwOnAddDocument)
        throw std::runtime_error("registering the open document was made to fail");
    // A null document is recorded as well; only the returned false tells the caller it was null.
    documents.push_back({document, customDataFolder, projectVersion, projectUniqueIdentifier});
    return document != nullptr;
}

std::wstring QxOpenDocumentManager::GetAppVersion() const
{
    if (!appVersion.empty())
        return appVersion;
    // Read on every call that gets this far; a variable set to the empty string counts as unset.
    if (const char* fromEnvironment = std::getenv("QX_APP_VERSION"); fromEnvironment && *fromEnvironment)
        return vela::StringUtil::FromUtf8(fromEnvironment);
    return L"1.6.0.0";
}

void QxOpenDocumentManager::Reset()
{
    appVersion.clear();
    documents.clear();
    failures = Failures();
}
} // namespace qx
