// Opening a project file: the platform's load with the version-file check, and the message for the user.
#include "Utils/QxDocUtils.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "QxDebugWarning.h"
#include "QxDocumentOpenValidator.h"
#include "QxFileErrorMessage.h"
#include "QxInitPriority.h"
#include "QxTranslate.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/LoadSequence.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/UniIdentity.h"

#include <locale>
#include <new>
#include <set>
#include <sstream>
#include <vector>

namespace qx
{
namespace
{
// Made at load time, after the library's other ordered objects; only CompareVersion reads it.
const std::wstring VersionSeparator QX_INIT_PRIORITY(VersionSeparator)(L".");
// Shares the separator's priority and is defined after it, so the separator already exists when
// this note is made.
const vela::LoadStepNote separatorNoted QX_INIT_PRIORITY(VersionSeparator)(L"version separator");

/// Reads the number at the start of the trimmed text: an optional sign and decimal digits, up to the first
/// other character ("3rc1" gives 3). A text that does not begin with a number (blanks only, letters) gives
/// 0; a number beyond the range of int gives INT_MAX or INT_MIN. ok, when given, tells whether the whole
/// trimmed text was one number within range.
int StringToInt(const std::wstring& text, bool* ok = nullptr)
{
    std::wistringstream stream(vela::StringUtil::TrimSpace(text));
    // The host's global locale must not bring in digit grouping.
    stream.imbue(std::locale::classic());
    // A failed read needs no branch of its own: extraction itself stores 0 when there are no
    // digits, and the nearest int limit on overflow.
    int number = 0;
    stream >> number;
    // fail() has to be asked before peek(): reading "12" to its end sets eofbit, and a peek on
    // such a stream returns eof but also sets failbit. For "3rc1" the peek finds 'r', so ok
    // becomes false.
    if (ok)
        *ok = !stream.fail() && stream.peek() == std::wistringstream::traits_type::eof();
    return number;
}
} // namespace

bool QxDocUtils::OpenDocument(const std::wstring& filePath, bool firstOption, bool giveFreshIdentifier,
                              bool thirdOption, vela::IDocument*& document, vela::DocumentLoadError& loadError,
                              QxDocumentLoadError& productError, std::wstring& message)
{
    // The three results are reset before anything can fail, so the early return below leaves a
    // null document and no error codes. The message is not touched on that path.
    document = nullptr;
    loadError = vela::DocumentLoadError::NoError;
    productError = QxDocumentLoadError::None;

    // With the nothrow form a failed allocation gives null, which the check below turns into a
    // plain false instead of an exception.
    vela::OwnerPtr<QxDocumentOpenValidator> validator(new (std::nothrow) QxDocumentOpenValidator());
    if (!validator)
    {
        QX_DEBUG_WARN("qx::QxDocUtils::OpenDocument", L"opDocOpenValidator为空");
        return false;
    }
    std::set<std::wstring> modulesNotLoaded;

    // The try covers registration as well as loading. If AddDocument throws, document is already
    // assigned, so the function can return true together with ExceptionWhileOpening.
    try
    {
        const vela::DocumentOpenOptions options{firstOption, giveFreshIdentifier, thirdOption, false, true};
        // The validator is only lent to the load; it must stay alive because the folder, version
        // and identifier are read from it afterwards.
        document = vela::IDocumentManager::Get()->LoadDocument(filePath, options, loadError, validator.get(),
                                                               modulesNotLoaded);
        std::wstring identifier = validator->GetProjectUniqueIdentifier();
        if (giveFreshIdentifier)
            identifier = vela::UniIdentity::Create().GetGuidString();
        QxOpenDocumentManager::GetInstance()->AddDocument(document, validator->GetCustomDataFolderPath(),
                                                          validator->GetProjectVersion(), identifier);
    }
    catch (...)
    {
        // Control goes on below after an exception, so ModulesNotLoaded or
        // ProjectNewerThanApplication can still replace this value.
        productError = QxDocumentLoadError::ExceptionWhileOpening;
    }

    // Missing modules take precedence over the version check: when both apply, the message lists
    // only the modules. Two missing modules give the count line ending in 2, then one line each in
    // the set's sorted order.
    if (!modulesNotLoaded.empty())
    {
        message = detail::Translate(L"未加载模块个数:") + std::to_wstring(modulesNotLoaded.size()) + L"\n";
        for (const std::wstring& module : modulesNotLoaded)
            message += module + L"\n";
        productError = QxDocumentLoadError::ModulesNotLoaded;
        return document != nullptr;
    }

    const std::wstring appVersion = QxOpenDocumentManager::GetInstance()->GetAppVersion();
    const std::wstring projectVersion = validator->GetProjectVersion();
    bool higher = false;
    // The return value can be ignored because higher stays false whenever the comparison fails. An
    // empty or malformed project version therefore falls through to the load error's message.
    CompareVersion(projectVersion, appVersion, higher);
    if (higher)
    {
        message = detail::Translate(L"项目版本号") + L"[" + projectVersion + L"]" + detail::Translate(L"高于") +
                  detail::Translate(L"应用程序版本号") + L"[" + appVersion + L"]" + L"\n" +
                  detail::Translate(L"请升级QUARRIX至版本") + L"[" + projectVersion + L"]";
        productError = QxDocumentLoadError::ProjectNewerThanApplication;
        return document != nullptr;
    }

    message = QxFileErrorMessage::GetOpenErrorMessage(loadError);
    return document != nullptr;
}

bool QxDocUtils::CompareVersion(const std::wstring& firstVersion, const std::wstring& secondVersion, bool& higher)
{
    // Cleared before the checks, so each false return also leaves higher false.
    higher = false;
    if (firstVersion.empty())
    {
        QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"strFirstVersion为空");
        return false;
    }
    if (secondVersion.empty())
    {
        QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"strSeccondVersion为空");
        return false;
    }
    const std::vector<std::wstring> firstParts = vela::StringUtil::SplitString(firstVersion, VersionSeparator, false);
    if (firstParts.size() != 4)
    {
        QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"版本格式非法");
        return false;
    }
    const std::vector<std::wstring> secondParts = vela::StringUtil::SplitString(secondVersion, VersionSeparator, false);
    if (secondParts.size() != 4)
    {
        QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"版本格式非法");
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (firstParts[i].empty())
        {
            QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"strSubVersion1为空");
            return false;
        }
        // ok is not requested, so a part such as "3rc1" counts as 3 and one of letters only as 0.
        const int first = StringToInt(firstParts[i]);
        if (secondParts[i].empty())
        {
            QX_DEBUG_WARN("qx::QxDocUtils::CompareVersion", L"strSubVersion2为空");
            return false;
        }
        const int second = StringToInt(secondParts[i]);
        if (first > second)
        {
            higher = true;
            return true;
        }
        if (first < second)
            return true;
    }
    // All four parts are equal: the comparison succeeded and higher is still false, the same
    // answer as for a lower first version.
    return true;
}

// The class has no data members, so both assignments have nothing to transfer and just return the
// object.
QxDocUtils& QxDocUtils::operator=(const QxDocUtils&)
{
    return *this;
}
QxDocUtils& QxDocUtils::operator=(QxDocUtils&&) noexcept
{
    return *this;
}
} // namespace qx
