// The project-version file as the open validator reads it: keys, line ends, outside input and the failure path.
#include "QxDocumentOpenValidator.h"

#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"
#include "VelaDevService/LogManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaDevService/TranslatorManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace
{
using namespace std::string_literals;

// The first path part must match DataFolder(): tests write the file through this path and hand the
// validator the folder only, so changing one alone would make every case look like a missing file.
const char* const VersionFile = "project.qxp.data/quarrix_version.txt";
// The longest line the reader accepts, counted without its line end. "ProjectUniqueIdentifier:"
// has 24 characters, so a value of KiB64 - 24 gives a line of exactly 65536, while a value of
// KiB64 gives 65560 and is skipped.
constexpr std::size_t KiB64 = std::size_t{64} * 1024;
constexpr std::size_t KiB100 = std::size_t{100} * 1024;

// GoogleTest builds a new fixture object for each test, so the folder starts without a version
// file and the validator still has the values of its construction.
class ValidatorTest : public qxtest::PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The log goes below the temporary folder, where the read-error test opens logs/vela.log
        // to compare its first line.
        vela::LogManager::SetLogFolder(folder.Path("logs"));
    }

    std::wstring DataFolder() const { return folder.Path("project.qxp.data"); }

    qxtest::TemporaryFolder folder;
    qx::QxDocumentOpenValidator validator;
};

// Checks the shape only: 32 digits, 4 hyphens and 2 braces make 38 characters. The size test comes
// first because front() and back() must not be called on an empty string.
bool IsGuidString(const std::wstring& text)
{
    return text.size() == 38 && text.front() == L'{' && text.back() == L'}';
}

// One validator goes through all the cases, so a value changed by one case would still show in the
// next. Having no readable file counts as success and leaves no message or log line.
TEST_F(ValidatorTest, WithoutAFileTheValuesOfConstructionStay)
{
    // Taken before any validation, because each later comparison needs the identifier made at
    // construction.
    const std::wstring identifier = validator.GetProjectUniqueIdentifier();
    EXPECT_TRUE(IsGuidString(identifier));
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the folder as
        // an argument.
        void (*prepare)(const qxtest::TemporaryFolder&);
    } cases[] = {
        {"no data folder", [](const qxtest::TemporaryFolder&) {}},
        {"no file in the folder", [](const qxtest::TemporaryFolder& f) { f.Write("project.qxp.data/other.txt", ""); }},
        {"a folder in place of the file",
         [](const qxtest::TemporaryFolder& f) { std::filesystem::create_directories(f.Root() / VersionFile); }},
        {"a pipe in place of the file",
         [](const qxtest::TemporaryFolder& f)
         {
             std::filesystem::create_directories(f.Root() / "project.qxp.data");
             // A blocking open of a pipe without a writer would wait forever, so this case also
             // shows that the validator does not hang. The ASSERT leaves only the lambda, not the
             // test, and needs it to return void.
             ASSERT_EQ(0, ::mkfifo((f.Root() / VersionFile).c_str(), 0600));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Takes away what the previous case left. In the first round there is nothing to remove,
        // which remove_all accepts.
        std::filesystem::remove_all(folder.Root() / "project.qxp.data");
        c.prepare(folder);
        EXPECT_TRUE(validator.ValidateBoforeDocumentOpen(DataFolder()));
        // The folder is remembered even when no version file was found in it.
        EXPECT_EQ(DataFolder(), validator.GetCustomDataFolderPath());
        EXPECT_EQ(L"1.5.0.0", validator.GetProjectVersion());
        EXPECT_EQ(identifier, validator.GetProjectUniqueIdentifier());
        EXPECT_EQ(L"", validator.GetErrorMessage());
    }
    EXPECT_TRUE(vela::LogManager::GetAllWrittenLines().empty());
}

TEST_F(ValidatorTest, KeyLinesSetTheirValues)
{
    const std::wstring constructed = validator.GetProjectUniqueIdentifier();
    // A line feed lands right after the CR at the end of the reader's first 16 KiB.
    const std::string splitLineEnd = std::string(16360, '#') + "\nQuarrixVersion:4.0.0.0\r\n";
    // Version lines alternate with lines of an unknown key. The loop ends at i = 19999, and as the
    // later key wins, 1.19999.0.0 is expected.
    std::string manyLines;
    for (int i = 0; i < 20000; ++i)
        manyLines += "QuarrixVersion:1." + std::to_string(i) + ".0.0\nnoise:" + std::to_string(i) + "\n";
    struct Case
    {
        const char* name;
        // A std::string because one case holds NUL bytes. Its literal needs the s suffix: built
        // from a plain character pointer, the content would end at the first NUL.
        std::string content;
        std::wstring version;
        std::wstring identifier; ///< empty: the one made at construction
    } cases[] = {
        {"both keys", "QuarrixVersion:2.0.1.3\nProjectUniqueIdentifier:P-77\n", L"2.0.1.3", L"P-77"},
        {"CR LF", "QuarrixVersion:2.0.1.3\r\nProjectUniqueIdentifier:P-77\r\n", L"2.0.1.3", L"P-77"},
        {"no final line end", "QuarrixVersion:2.0.1.3\nProjectUniqueIdentifier:P-77", L"2.0.1.3", L"P-77"},
        {"CR LF, no final line end", "QuarrixVersion:2.0.1.3\r\nProjectUniqueIdentifier:P-77", L"2.0.1.3", L"P-77"},
        {"only the identifier", "ProjectUniqueIdentifier:P-77\n", L"1.5.0.0", L"P-77"},
        {"case, blank before the key, three parts and a blank after the key are skipped",
         "quarrixVersion:9.0.0.0\n QuarrixVersion:9.0.0.1\nQuarrixVersion:9:0\nQuarrixVersion :9.0.0.2\n", L"1.5.0.0",
         L""},
        {"a blank after the colon is kept", "QuarrixVersion: 2.0.0.0\n", L" 2.0.0.0", L""},
        {"the later key wins", "QuarrixVersion:1.0.0.0\nQuarrixVersion:3.0.0.0\n", L"3.0.0.0", L""},
        {"an empty value is a value", "QuarrixVersion:\n", L"", L""},
        {"a key alone and empty lines are skipped", "QuarrixVersion\n\n\r\n:\n", L"1.5.0.0", L""},
        {"a CR not before a line feed stays", "QuarrixVersion:1.6.0.0\r", L"1.6.0.0\r", L""},
        {"NUL bytes are characters", "Quarrix\0Version:9.0.0.0\nQuarrixVersion:1.6\0.0.0\n"s, L"1.6\0.0.0"s, L""},
        {"bytes outside ASCII become one character each", "ProjectUniqueIdentifier:\xE9\xFF\x80\n", L"1.5.0.0",
         L"\u00E9\u00FF\u0080"},
        {"a line end across the reader's buffers", splitLineEnd, L"4.0.0.0", L""},
        {"many lines", manyLines + "ProjectUniqueIdentifier:last", L"1.19999.0.0", L"last"},
        {"a line of 64 KiB is read", "ProjectUniqueIdentifier:" + std::string(KiB64 - 24, 'x') + "\n", L"1.5.0.0",
         std::wstring(KiB64 - 24, L'x')},
        {"a longer line is skipped whole",
         "QuarrixVersion:2.0.0.0\nProjectUniqueIdentifier:" + std::string(KiB64, 'x') + "\nQuarrixVersion:3.0.0.0",
         L"3.0.0.0", L""},
        {"a longer last line is skipped whole", "ProjectUniqueIdentifier:" + std::string(KiB100, 'x'), L"1.5.0.0", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        folder.Write(VersionFile, c.content);
        // A validator used again would carry the version and identifier of the previous case into
        // cases that expect the constructed ones.
        qx::QxDocumentOpenValidator fresh;
        // Must be read before the validation, which may replace it.
        const std::wstring ownIdentifier = fresh.GetProjectUniqueIdentifier();
        EXPECT_TRUE(fresh.ValidateBoforeDocumentOpen(DataFolder()));
        EXPECT_EQ(c.version, fresh.GetProjectVersion());
        // Empty can stand for "unchanged" here because no case expects an identifier that is
        // really empty.
        EXPECT_EQ(c.identifier.empty() ? ownIdentifier : c.identifier, fresh.GetProjectUniqueIdentifier());
        EXPECT_EQ(L"", fresh.GetErrorMessage());
    }
    EXPECT_NE(constructed, qx::QxDocumentOpenValidator().GetProjectUniqueIdentifier());
}

TEST_F(ValidatorTest, AFileThatCannotBeOpenedGivesNoLine)
{
    folder.Write("elsewhere/quarrix_version.txt", "QuarrixVersion:9.0.0.0\n");
    // create_symlink does not make missing parent folders, so the data folder has to exist first.
    std::filesystem::create_directories(folder.Root() / "project.qxp.data");
    // Only the named file is read: a link in its place is not followed.
    std::filesystem::create_symlink(folder.Root() / "elsewhere/quarrix_version.txt", folder.Root() / VersionFile);
    EXPECT_TRUE(validator.ValidateBoforeDocumentOpen(DataFolder()));
    EXPECT_EQ(L"1.5.0.0", validator.GetProjectVersion());
    // Nor is the file that a name cut short at a NUL would give.
    EXPECT_TRUE(validator.ValidateBoforeDocumentOpen(folder.Path("elsewhere/quarrix_version.txt") + L'\0'));
    EXPECT_EQ(L"1.5.0.0", validator.GetProjectVersion());

    if (::geteuid() != 0) // the superuser reads whatever the rights say
    {
        // Removes the link itself and not its target, so that the next write makes a regular file
        // here instead of going through the link.
        std::filesystem::remove(folder.Root() / VersionFile);
        folder.Write(VersionFile, "QuarrixVersion:9.0.0.0\n");
        ::chmod((folder.Root() / VersionFile).c_str(), 0);
        EXPECT_TRUE(validator.ValidateBoforeDocumentOpen(DataFolder()));
        EXPECT_EQ(L"1.5.0.0", validator.GetProjectVersion());
    }
    // A file that exists but cannot be opened is treated like a missing one: success, no message,
    // no log line.
    EXPECT_EQ(L"", validator.GetErrorMessage());
    EXPECT_TRUE(vela::LogManager::GetAllWrittenLines().empty());
}

// Lines take effect one at a time as they are read, so a failure halfway leaves the validator with
// the values of the lines before it.
TEST_F(ValidatorTest, AnErrorWhileReadingIsLoggedOnceAndKeepsEarlierValues)
{
    const std::wstring identifier = validator.GetProjectUniqueIdentifier();
    // Translations must not reach the log line or the message.
    vela::TranslatorManager::Get()->InstallTable(
        L"QxPlatformInterface", {{L"读取项目版本文件", L"X"}, {L"quarrix_version.txt文件异常，请加QQ群：", L"X"}});
    folder.Write(VersionFile, "QuarrixVersion:2.0.0.0\nProjectUniqueIdentifier:P-9\nQuarrixVersion:3.0.0.0\n");
    vela::StringUtil::failures.splitOnCall = 2;

    EXPECT_FALSE(validator.ValidateBoforeDocumentOpen(DataFolder()));
    const std::wstring path = DataFolder() + L"/quarrix_version.txt";
    EXPECT_EQ(L"2.0.0.0", validator.GetProjectVersion());
    EXPECT_EQ(identifier, validator.GetProjectUniqueIdentifier());
    EXPECT_EQ(L"quarrix_version.txt文件异常，请加QQ群：88888888，联系群主处理。", validator.GetErrorMessage());
    // The whole list is compared, so a second line for the same failure would be noticed too.
    EXPECT_EQ(std::vector<std::wstring>{L"读取项目版本文件" + path + L"失败!"}, vela::LogManager::GetAllWrittenLines());
    std::ifstream log(folder.Root() / "logs/vela.log");
    std::string line;
    std::getline(log, line);
    // In the file the text is UTF-8 and follows "6" and a tab; the list of written lines holds it
    // without that prefix.
    EXPECT_EQ("6\t" + vela::StringUtil::ToUtf8(L"读取项目版本文件" + path + L"失败!"), line);
    EXPECT_TRUE(qxtest::WarningLines().empty());

    // A later good read changes the values again but leaves the message as it was.
    EXPECT_TRUE(validator.ValidateBoforeDocumentOpen(DataFolder()));
    EXPECT_EQ(L"3.0.0.0", validator.GetProjectVersion());
    EXPECT_EQ(L"P-9", validator.GetProjectUniqueIdentifier());
    EXPECT_EQ(L"quarrix_version.txt文件异常，请加QQ群：88888888，联系群主处理。", validator.GetErrorMessage());
    // Still the one line of the failed read; the good read adds none.
    EXPECT_EQ(1u, vela::LogManager::GetAllWrittenLines().size());
}

TEST_F(ValidatorTest, TheContactNumberIsASetting)
{
    folder.Write(VersionFile, "QuarrixVersion:2.0.0.0\n");
    ::setenv("QX_SUPPORT_GROUP_CONTACT", "12345", 1);
    vela::StringUtil::failures.splitOnCall = 1;
    // The result is kept and checked later, so the variable is removed straight after the call.
    // The message still shows 12345 afterwards, so it was put together during the validation.
    const bool result = validator.ValidateBoforeDocumentOpen(DataFolder());
    ::unsetenv("QX_SUPPORT_GROUP_CONTACT");
    EXPECT_FALSE(result);
    EXPECT_EQ(L"quarrix_version.txt文件异常，请加QQ群：12345，联系群主处理。", validator.GetErrorMessage());
}

TEST_F(ValidatorTest, CopiesHoldTheSameValuesAndOthersTheirOwnIdentifier)
{
    // The fields are set directly, giving each a value that differs from a new validator's, so a
    // field forgotten in copying would show.
    validator.customDataFolderPath = L"folder";
    validator.projectVersion = L"2.0.0.0";
    validator.errorMessage = L"message";
    qx::QxDocumentOpenValidator other;
    EXPECT_NE(validator.GetProjectUniqueIdentifier(), other.GetProjectUniqueIdentifier());

    const auto sameValues = [](qx::QxDocumentOpenValidator& a, qx::QxDocumentOpenValidator& b)
    {
        EXPECT_EQ(a.GetCustomDataFolderPath(), b.GetCustomDataFolderPath());
        EXPECT_EQ(a.GetProjectVersion(), b.GetProjectVersion());
        EXPECT_EQ(a.GetErrorMessage(), b.GetErrorMessage());
        EXPECT_EQ(a.GetProjectUniqueIdentifier(), b.GetProjectUniqueIdentifier());
    };
    qx::QxDocumentOpenValidator copy(validator);
    sameValues(validator, copy);
    other = validator;
    sameValues(validator, other);
    // Self-assignment through a reference; written as copy = copy it can draw a compiler warning.
    auto& self = copy;
    copy = self;
    sameValues(validator, copy);

    vela::IDocumentOpenValidator* asInterface = &copy;
    // Starting from the IObject base, the cast must come back to the same interface pointer that
    // the direct conversion gives.
    EXPECT_EQ(asInterface, vela::quick_cast<vela::IDocumentOpenValidator>(static_cast<vela::IObject*>(&copy)));
}
} // namespace
