// Opening a project file: the load, the registration, the message for the user, and the version comparison.
#include "Utils/QxDocUtils.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "Support/MarkedTranslations.h"
#include "Support/PlatformTest.h"
#include "Support/QxDocUtilsTestAccess.h"
#include "Support/TemporaryFolder.h"
#include "VelaDevService/LogManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"

#include <atomic>
#include <new>

namespace
{
using namespace std::string_literals;
using LoadError = vela::DocumentLoadError;
using ProductError = qx::QxDocumentLoadError;

// Lets a test make the next nothrow allocation fail, as when the validator cannot be created.
std::atomic<bool> failNextNothrowNew{false};
} // namespace

// Replaces the nothrow form of operator new for the test program. Normal requests are passed on to
// the ordinary operator new, so the memory can be released by the ordinary delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // exchange reads and clears the flag in one step, so exactly one allocation fails for each
    // time the flag is set, even with several threads.
    if (failNextNothrowNew.exchange(false))
        return nullptr;
    // The function is noexcept, so a std::bad_alloc that got out would end the program. It becomes
    // the null pointer that nothrow callers check for.
    try
    {
        return ::operator new(size);
    }
    catch (...)
    {
        return nullptr;
    }
}

namespace
{
// Builds the expected warning lines for a table row. An empty message stands for no warning at
// all, not for a warning without text.
std::vector<std::string> CompareWarning(const char* message)
{
    if (!*message)
        return {};
    return {"qx::QxDocUtils::CompareVersion: "s + message};
}

TEST(CompareVersion, PartsCompareAsNumbersInOrder)
{
    struct Case
    {
        // A std::wstring rather than a character pointer, because one row holds a null character
        // inside the text. Its "s" suffix keeps what follows the null; that part then reads as 6.
        std::wstring first;
        std::wstring second;
        // The expected return value: false when a version is empty, does not have four parts, or
        // has an empty part that is reached before a decision.
        bool compared;
        // The expected output flag. It is false for equal versions and also whenever the
        // comparison could not be made.
        bool higher;
        const char* warning;
    } cases[] = {
        {L"1.10.0.0", L"1.9.0.0", true, true, ""},
        {L"1.9.0.0", L"1.10.0.0", true, false, ""},
        {L"2.0.0.0", L"10.0.0.0", true, false, ""},
        {L"1.6.0.1", L"1.6.0.0", true, true, ""},
        {L"1.6.0.0", L"1.6.0.0", true, false, ""},
        {L" 3 .0.0.0", L"2.0.0.0", true, true, ""},
        {L"1.6.0.0", L"1.\t6\r.0.0", true, false, ""},
        {L"3rc1.0.0.0", L"3.0.0.0", true, false, ""},
        {L"3rc1.0.0.0", L"2.9.0.0", true, true, ""},
        {L"", L"1.0.0.0", false, false, "strFirstVersion为空"},
        {L"1.0.0.0", L"", false, false, "strSeccondVersion为空"},
        {L"", L"", false, false, "strFirstVersion为空"},
        {L"1.0.0", L"1.0.0.0", false, false, "版本格式非法"},
        {L"1.0.0.0.0", L"1.0.0.0", false, false, "版本格式非法"},
        {L"1.0.0.0", L"1.0.0", false, false, "版本格式非法"},
        {L"1..0.0", L"1.0.0.0", false, false, "strSubVersion1为空"},
        {L"1.0.0.0", L"1..0.0", false, false, "strSubVersion2为空"},
        {L"1.0.0.", L"1.0.0.0", false, false, "strSubVersion1为空"},
        // A part decides before a later empty part is reached.
        {L"2.0.0.0", L"1..0.0", true, true, ""},
        // What a part that is no number, or too large a number, reads as: 0, and the nearest int.
        {L"1.abc.0.0", L"1.0.0.0", true, false, ""},
        {L"1.abc.0.0", L"1.-1.0.0", true, true, ""},
        {L"1. .0.0", L"1.0.0.0", true, false, ""},
        {L"1.0x10.0.0", L"1.0.0.0", true, false, ""},
        {L"1.+5.0.0", L"1.5.0.0", true, false, ""},
        {L"1.99999999999.0.0", L"1.2147483647.0.0", true, false, ""},
        {L"1.99999999999.0.0", L"1.2147483646.0.0", true, true, ""},
        {L"1.-99999999999.0.0", L"1.-2147483648.0.0", true, false, ""},
        {L"1.6\0rc.0.0"s, L"1.6.0.0", true, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(c.first + L" / " + c.second));
        qxtest::ClearWarnings();
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the row. This covers the malformed versions too.
        bool higher = !c.higher;
        EXPECT_EQ(c.compared, qx::QxDocUtilsTestAccess::CompareVersion(c.first, c.second, higher));
        EXPECT_EQ(c.higher, higher);
        EXPECT_EQ(CompareWarning(c.warning), qxtest::WarningLines());
    }
}

// Every user text of opening goes through the translator; the table marks each translation.
std::wstring T(const std::wstring& text)
{
    // Must use the same marks as the installed table. A text that bypasses the translator arrives
    // without them and no longer equals T(text).
    return L"«" + text + L"»";
}

// Saves real project files in a temporary folder and opens them through QxDocUtils. The managers
// are shared singletons whose recorded calls and injected failures the tests read and set. Several
// tests index those records from 0 and so rely on finding them empty at the start.
class OpenDocumentTest : public qxtest::PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Lists the texts that get a marked translation. A new message expected through T() has to
        // be added here as well.
        qxtest::InstallMarkedTranslations({L"未加载模块个数:", L"项目版本号", L"高于", L"应用程序版本号",
                                           L"请升级QUARRIX至版本", L"没有错误", L"路径不存在", L"不是文件", L"文件破损",
                                           L"模型加载错误", L"文档已经打开，重复打开已打开的文档"});
        vela::LogManager::SetLogFolder(folder.Path("logs"));
        // Equal to the version most tests write into their files, so no upgrade is requested
        // unless a test changes one of the two.
        openDocuments->SetAppVersion(L"1.6.0.0");
    }

    /// A project file "name" with the version file content (none when null) and the modules it needs.
    std::wstring SaveProject(const std::string& name, const char* versionFile,
                             const std::set<std::wstring>& modules = {})
    {
        // The checks in this helper are EXPECT and not ASSERT, because ASSERT returns without a
        // value and can only be used in functions returning void.
        const auto document = vela::Document::CreateProject();
        EXPECT_TRUE(vela::DocumentFile::Save(*document, folder.Path(name), modules));
        // The version file lies in a folder named after the project file plus ".data", which is
        // the custom data folder that opening uses. Without it the project counts as 1.5.0.0.
        if (versionFile)
            folder.Write(name + ".data/quarrix_version.txt", versionFile);
        return folder.Path(name);
    }

    // Gathers the return value and the four output arguments of one call.
    struct Result
    {
        bool opened = false;
        vela::IDocument* document = nullptr;
        LoadError loadError = LoadError::NoError;
        ProductError productError = ProductError::None;
        std::wstring message;
    };
    // The flags are passed on in this order and arrive as the first three load options. All are
    // false unless a test sets them.
    Result Open(const std::wstring& path, bool first = false, bool fresh = false, bool third = false)
    {
        Result r;
        r.opened =
            qx::QxDocUtils::OpenDocument(path, first, fresh, third, r.document, r.loadError, r.productError, r.message);
        return r;
    }

    qxtest::TemporaryFolder folder;
    qx::QxOpenDocumentManager* openDocuments = qx::QxOpenDocumentManager::GetInstance();
    vela::DocumentManager* documents = vela::DocumentManager::GetInstance();
};

// The version file has Windows line ends, and the registered version and identifier are compared
// exactly, so no carriage return may remain in them.
TEST_F(OpenDocumentTest, OpensAProjectAndRegistersItWithItsVersionFile)
{
    const std::wstring path = SaveProject("house.qxp", "QuarrixVersion:1.6.0.0\r\nProjectUniqueIdentifier:P-77\r\n");
    const Result r = Open(path, true, false, true);
    EXPECT_TRUE(r.opened);
    ASSERT_NE(nullptr, r.document);
    EXPECT_TRUE(r.document->IsProjectDocument());
    EXPECT_EQ(LoadError::NoError, r.loadError);
    EXPECT_EQ(ProductError::None, r.productError);
    EXPECT_EQ(T(L"没有错误"), r.message);

    // Ends the test on a wrong count, since the next line reads element 0.
    ASSERT_EQ(1u, documents->GetLoadCalls().size());
    const auto& call = documents->GetLoadCalls()[0];
    EXPECT_EQ(path, call.filePath);
    // The pattern true, false, true differs in neighbouring places, so swapping the second flag
    // with either of the others would be noticed. The fourth and fifth options are not among the
    // arguments of the call.
    EXPECT_TRUE(call.options.first && !call.options.second && call.options.third && !call.options.fourth &&
                call.options.fifth);
    EXPECT_EQ(path + L".data", call.customDataFolder);
    EXPECT_TRUE(call.validatorResult);

    ASSERT_EQ(1u, openDocuments->GetDocuments().size());
    const auto& registered = openDocuments->GetDocuments()[0];
    EXPECT_EQ(r.document, registered.document);
    EXPECT_EQ(path + L".data", registered.customDataFolder);
    EXPECT_EQ(L"1.6.0.0", registered.projectVersion);
    EXPECT_EQ(L"P-77", registered.projectUniqueIdentifier);
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

TEST_F(OpenDocumentTest, TheSecondFlagRegistersAFreshIdentifier)
{
    const std::wstring path = SaveProject("house.qxp", "ProjectUniqueIdentifier:P-77\n");
    const Result first = Open(path, false, true, false);
    ASSERT_TRUE(first.opened);
    // The same path is opened again below. Were the first document still open, that would give
    // DocumentAlreadyOpen instead.
    documents->CloseDocument(first.document);
    ASSERT_TRUE(Open(path, false, true, false).opened);
    EXPECT_TRUE(documents->GetLoadCalls()[0].options.second);

    // Closing the first document did not remove its registration, so both identifiers can be
    // compared.
    ASSERT_EQ(2u, openDocuments->GetDocuments().size());
    const std::wstring a = openDocuments->GetDocuments()[0].projectUniqueIdentifier;
    const std::wstring b = openDocuments->GetDocuments()[1].projectUniqueIdentifier;
    // A GUID in braces: 32 digits, 4 hyphens and 2 braces make 38 characters. The P-77 from the
    // file, with its 4 characters, is not used.
    EXPECT_EQ(38u, a.size());
    EXPECT_EQ(L'{', a.front());
    EXPECT_NE(a, b);
}

// A newer project is still opened and the load itself reports no error. Only the product error and
// the message tell the user, here because 1.6 is above 1.5.
TEST_F(OpenDocumentTest, AProjectNewerThanTheApplicationAsksForAnUpgrade)
{
    openDocuments->SetAppVersion(L"1.5.9.9");
    const Result r = Open(SaveProject("house.qxp", "QuarrixVersion:1.6.0.0\n"));
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(LoadError::NoError, r.loadError);
    EXPECT_EQ(ProductError::ProjectNewerThanApplication, r.productError);
    // Only the words go through the translator; the brackets, the version numbers and the line
    // break are added around them.
    EXPECT_EQ(T(L"项目版本号") + L"[1.6.0.0]" + T(L"高于") + T(L"应用程序版本号") + L"[1.5.9.9]\n" +
                  T(L"请升级QUARRIX至版本") + L"[1.6.0.0]",
              r.message);
}

TEST_F(OpenDocumentTest, OnlyAHigherWellFormedVersionAsksForAnUpgrade)
{
    struct Case
    {
        const char* versionFile; ///< null: no version file, so the project counts as 1.5.0.0
        const wchar_t* appVersion;
        ProductError productError;
        const char* warning;
    } cases[] = {
        {"QuarrixVersion:1.10.0.0\n", L"1.9.0.0", ProductError::ProjectNewerThanApplication, ""},
        {"QuarrixVersion:2.0.0.0\n", L"10.0.0.0", ProductError::None, ""},
        {"QuarrixVersion:1.6.0.0\n", L"1.6.0.0", ProductError::None, ""},
        {nullptr, L"1.4.0.0", ProductError::ProjectNewerThanApplication, ""},
        {nullptr, L"1.5.0.0", ProductError::None, ""},
        {"QuarrixVersion:9.0.0\n", L"1.6.0.0", ProductError::None, "版本格式非法"},
        {"QuarrixVersion:1..0.0\n", L"1.6.0.0", ProductError::None, "strSubVersion1为空"},
        {"QuarrixVersion:9.0.0.0\n", L"1.6.0", ProductError::None, "版本格式非法"},
    };
    // Gives each case its own file, p0.qxp, p1.qxp and so on. The earlier documents stay open, so
    // a reused path would be refused.
    int n = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.versionFile ? c.versionFile : "no version file");
        qxtest::ClearWarnings();
        openDocuments->SetAppVersion(c.appVersion);
        const Result r = Open(SaveProject("p" + std::to_string(n++) + ".qxp", c.versionFile));
        EXPECT_TRUE(r.opened);
        EXPECT_EQ(c.productError, r.productError);
        // The text of an upgrade request is checked in the test above; here only the other cases
        // compare the message.
        if (c.productError == ProductError::None)
        {
            EXPECT_EQ(T(L"没有错误"), r.message);
        }
        EXPECT_EQ(CompareWarning(c.warning), qxtest::WarningLines());
    }
}

// Two conditions hold at once: modules are missing and the project is newer than the application.
// The missing modules win and the message says nothing of the version. Of the three modules one is
// loaded, which leaves 2, listed as A and B because the set is sorted.
TEST_F(OpenDocumentTest, ModulesNotLoadedComeFirstInSetOrder)
{
    documents->SetLoadedModules({L"QxModelBase"});
    openDocuments->SetAppVersion(L"1.0.0.0");
    const Result r = Open(SaveProject("house.qxp", "QuarrixVersion:2.0.0.0\n", {L"B", L"QxModelBase", L"A"}));
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(LoadError::NoError, r.loadError);
    EXPECT_EQ(ProductError::ModulesNotLoaded, r.productError);
    EXPECT_EQ(T(L"未加载模块个数:") + L"2\nA\nB\n", r.message);
}

// A failed load still adds an entry to the registered documents, with a null document and the
// version data that could be read.
TEST_F(OpenDocumentTest, ALoadWithoutDocumentIsRegisteredAndTellsItsError)
{
    // The JSON text breaks off in the middle, so it cannot be parsed.
    folder.Write("damaged.qxp", "{\"format\": \"vela-document\", \"version\": 1, \"document\": {\"kind\": 7");
    // Stays open during the loop, so that its own path can serve as the case of a document that is
    // already open.
    const std::wstring open = SaveProject("open.qxp", nullptr);
    ASSERT_TRUE(Open(open).opened);
    struct Case
    {
        std::wstring path;
        LoadError loadError;
        const wchar_t* text;
    } cases[] = {
        {folder.Path("missing.qxp"), LoadError::PathNotExist, L"路径不存在"},
        {folder.Path(), LoadError::NotAFile, L"不是文件"},
        {folder.Path("damaged.qxp"), LoadError::FileDamaged, L"文件破损"},
        {open, LoadError::DocumentAlreadyOpen, L"文档已经打开，重复打开已打开的文档"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(c.path));
        // Read anew for each case because every failed load adds one entry to the list.
        const auto registered = openDocuments->GetDocuments().size();
        const Result r = Open(c.path);
        EXPECT_FALSE(r.opened);
        EXPECT_EQ(nullptr, r.document);
        EXPECT_EQ(c.loadError, r.loadError);
        EXPECT_EQ(ProductError::None, r.productError);
        EXPECT_EQ(T(c.text), r.message);
        // Must hold before back() is read: it proves that the last entry belongs to this call.
        ASSERT_EQ(registered + 1, openDocuments->GetDocuments().size());
        EXPECT_EQ(nullptr, openDocuments->GetDocuments().back().document);
        EXPECT_EQ(L"1.5.0.0", openDocuments->GetDocuments().back().projectVersion);
    }

    // Makes the load return without a document and without an exception. The version file is still
    // read, as the registered identifier P-1 shows.
    documents->failures.load = vela::DocumentManager::LoadFailure::ReturnNoDocument;
    documents->failures.storedError = LoadError::ModelLoadFailed;
    const Result r = Open(SaveProject("house.qxp", "QuarrixVersion:1.6.0.0\nProjectUniqueIdentifier:P-1\n"));
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(ProductError::None, r.productError);
    EXPECT_EQ(T(L"模型加载错误"), r.message);
    EXPECT_EQ(nullptr, openDocuments->GetDocuments().back().document);
    EXPECT_EQ(L"P-1", openDocuments->GetDocuments().back().projectUniqueIdentifier);
}

TEST_F(OpenDocumentTest, AnExceptionWhileOpeningGivesErrorThreeUnlessALaterCaseApplies)
{
    using Failure = vela::DocumentManager::LoadFailure;
    struct Case
    {
        const char* name;
        Failure loadFailure;
        bool registerFails;
        LoadError storedError;
        const wchar_t* appVersion;
        bool opened;
        ProductError productError;
        std::wstring message;
    } cases[] = {
        {"a standard exception", Failure::ThrowStandardException, false, LoadError::NoError, L"1.6.0.0", false,
         ProductError::ExceptionWhileOpening, T(L"没有错误")},
        {"an exception of another type", Failure::ThrowOtherException, false, LoadError::FileDamaged, L"1.6.0.0", false,
         ProductError::ExceptionWhileOpening, T(L"文件破损")},
        {"registering fails after the load", Failure::None, true, LoadError::NoError, L"1.6.0.0", true,
         ProductError::ExceptionWhileOpening, T(L"没有错误")},
        {"an exception, and the project is newer", Failure::ThrowStandardException, false, LoadError::NoError,
         L"1.5.0.0", false, ProductError::ProjectNewerThanApplication,
         T(L"项目版本号") + L"[1.6.0.0]" + T(L"高于") + T(L"应用程序版本号") + L"[1.5.0.0]\n" +
             T(L"请升级QUARRIX至版本") + L"[1.6.0.0]"},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All switches are set on every pass, so a failure injected for one case does not carry
        // over to the next.
        documents->failures.load = c.loadFailure;
        documents->failures.storedError = c.storedError;
        openDocuments->failures.throwOnAddDocument = c.registerFails;
        openDocuments->SetAppVersion(c.appVersion);
        const Result r = Open(SaveProject("p" + std::to_string(n++) + ".qxp", "QuarrixVersion:1.6.0.0\n"));
        EXPECT_EQ(c.opened, r.opened);
        // The return value and the document must agree: true goes with a document, false with
        // null.
        EXPECT_EQ(c.opened, r.document != nullptr);
        EXPECT_EQ(c.productError, r.productError);
        EXPECT_EQ(c.message, r.message);
    }
    // Nothing is registered in any of the cases: either the load threw before that step or the
    // registration itself did.
    EXPECT_TRUE(openDocuments->GetDocuments().empty());
}

// The outputs start with leftovers from an imagined earlier call. The document and both error
// codes must be reset even on this early exit, while the message keeps its old text.
TEST_F(OpenDocumentTest, WithoutAValidatorNothingIsLoaded)
{
    const std::wstring path = SaveProject("house.qxp", "QuarrixVersion:1.6.0.0\n");
    Result r;
    // Serves only as a non-null address that the call has to replace with null.
    vela::Document stale(vela::DocumentKind::Project);
    r.document = &stale;
    r.loadError = LoadError::FileDamaged;
    r.productError = ProductError::ModulesNotLoaded;
    r.message = L"before";
    // Set directly before the call, so that no nothrow allocation of the setup uses it up. It is
    // cleared right after, in case the call made no such allocation.
    failNextNothrowNew = true;
    // Called directly because Open() starts from a new Result and would lose the leftover values.
    r.opened =
        qx::QxDocUtils::OpenDocument(path, false, false, false, r.document, r.loadError, r.productError, r.message);
    failNextNothrowNew = false;
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(nullptr, r.document);
    EXPECT_EQ(LoadError::NoError, r.loadError);
    EXPECT_EQ(ProductError::None, r.productError);
    EXPECT_EQ(L"before", r.message);
    EXPECT_EQ(std::vector<std::string>{"qx::QxDocUtils::OpenDocument: opDocOpenValidator为空"}, qxtest::WarningLines());
    // The exit comes before both the load and the registration, so neither manager has a record of
    // the call.
    EXPECT_TRUE(documents->GetLoadCalls().empty());
    EXPECT_TRUE(openDocuments->GetDocuments().empty());
}
} // namespace
