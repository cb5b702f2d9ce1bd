// The platform's services: string splitting and trimming, paths, GUIDs, translation, warnings and logs.
#include "Support/PlatformTest.h"
#include "VelaDevService/FileInfo.h"
#include "VelaDevService/FilePath.h"
#include "VelaDevService/LogManager.h"
#include "VelaDevService/StringUtil.h"
#include "VelaDevService/TranslatorManager.h"
#include "VelaModelInterface/UniIdentity.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{
using vela::StringUtil;

// Checks the small services the rest of the platform builds on. String, path and GUID helpers are
// pure functions and are called directly with fixed texts. The translator, the warnings and the
// log keep state between calls, so their tests use the platform fixture and read back what was
// recorded. The log test also writes a real file in a temporary folder and removes it at the end.
TEST(StringUtil, SplitKeepsEmptyPartsUnlessAskedNotTo)
{
    struct Case
    {
        std::wstring text;
        // Empty text shows the difference best: kept, it is one empty part; removed, there is no
        // part at all.
        std::vector<std::wstring> kept;
        std::vector<std::wstring> removed;
    } cases[] = {
        {L"a:b", {L"a", L"b"}, {L"a", L"b"}},     {L"a::b", {L"a", L"", L"b"}, {L"a", L"b"}},
        {L"key:", {L"key", L""}, {L"key"}},       {L"", {L""}, {}},
        {L"1.2.3.4", {L"1.2.3.4"}, {L"1.2.3.4"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(StringUtil::ToUtf8(c.text));
        EXPECT_EQ(c.kept, StringUtil::SplitString(c.text, L":", false));
        EXPECT_EQ(c.removed, StringUtil::SplitString(c.text, L":", true));
    }
    // Two separators in a row enclose one empty part, so "1..0.0" gives four parts and the later
    // numbers keep their places.
    EXPECT_EQ((std::vector<std::wstring>{L"1", L"", L"0", L"0"}), StringUtil::SplitString(L"1..0.0", L".", false));
}

TEST(StringUtil, TrimAndUtf8)
{
    // Spaces, tabs and line ends go from both ends only; the space inside "3 rc" stays.
    EXPECT_EQ(L"3 rc", StringUtil::TrimSpace(L" \t3 rc\r\n"));
    EXPECT_EQ(L"", StringUtil::TrimSpace(L" \t "));
    const std::wstring chinese = L"定位 A";
    EXPECT_EQ(chinese, StringUtil::FromUtf8(StringUtil::ToUtf8(chinese)));
    // C3 opens a two-byte character but b cannot continue it, so C3 alone becomes U+FFFD and b
    // survives. The literals are split because a hex escape would otherwise take the b as another
    // digit.
    EXPECT_EQ(L"a\xFFFD"
              L"b",
              StringUtil::FromUtf8("a\xC3"
                                   "b"));
    // A three-byte character cut off after two bytes gives one replacement for each byte left, not
    // one for the whole.
    EXPECT_EQ(L"\xFFFD\xFFFD", StringUtil::FromUtf8("\xE4\xB8"));
}

TEST(FilePath, CombineAddsOneSeparator)
{
    EXPECT_EQ(L"dir/file", vela::FilePath::Combine(L"dir", L"file"));
    EXPECT_EQ(L"dir/file", vela::FilePath::Combine(L"dir/", L"file"));
    // A backslash at the end counts as a separator as well, so no slash is added after it.
    EXPECT_EQ(L"dir\\file", vela::FilePath::Combine(L"dir\\", L"file"));
    // An empty folder adds no separator; "/file" would be an absolute path.
    EXPECT_EQ(L"file", vela::FilePath::Combine(L"", L"file"));
}

TEST(UniIdentity, GuidTextOrderAndValidity)
{
    const vela::UniIdentity none;
    EXPECT_FALSE(none.IsValid());
    const auto a = vela::UniIdentity::Create();
    const auto b = vela::UniIdentity::Create();
    EXPECT_TRUE(a.IsValid());
    EXPECT_NE(a, b);
    // For two different GUIDs exactly one direction holds, as sorted containers need.
    EXPECT_TRUE((a < b) != (b < a));
    EXPECT_FALSE(a < a);
    const std::wstring text = a.GetGuidString();
    // 32 hex digits, 4 hyphens and 2 braces. Index 15 below follows the brace, 8 digits, a hyphen,
    // 4 digits and a hyphen, which makes it the version digit.
    ASSERT_EQ(38u, text.size());
    EXPECT_EQ(L'{', text.front());
    EXPECT_EQ(L'4', text[15]); // a random GUID is of version 4
    EXPECT_EQ(a, vela::UniIdentity(*vela::GuidUtils::FromString(text)));
    EXPECT_FALSE(vela::GuidUtils::FromString(L"{not a guid}"));
    // A name-based GUID is the version 5 UUID of the name in the platform's namespace, worked out elsewhere.
    EXPECT_EQ(L"{963552BA-0007-582D-9A3B-C5275F17C377}",
              vela::GuidUtils::ToString(vela::GuidUtils::FromName("vela::CategoryLibrary::Root")));
    // Fixed texts pin the rule: the same name must give the same GUID in every run. The third
    // group starts with 5, the version digit.
    EXPECT_EQ(L"{1B720EDE-3C01-5F05-9492-CF2A07F136BC}", vela::GuidUtils::ToString(vela::GuidUtils::FromName("x")));
}

class ServicesTest : public qxtest::PlatformTest
{
};

TEST_F(ServicesTest, TranslatorGivesKeyBackUnlessTheDomainHasIt)
{
    auto* translator = vela::TranslatorManager::Get();
    EXPECT_EQ(L"定位", translator->Translate(L"QxPlatformInterface", L"定位"));
    translator->InstallTable(L"QxPlatformInterface", {{L"定位", L"Locating"}});
    EXPECT_EQ(L"Locating", translator->Translate(L"QxPlatformInterface", L"定位"));
    // Tables are kept by domain: a key installed for one is unknown in another and comes back as
    // it was given.
    EXPECT_EQ(L"定位", translator->Translate(L"Other", L"定位"));
    EXPECT_EQ(L"基础", translator->Translate(L"QxPlatformInterface", L"基础"));
    // One entry for each of the four calls, found or not. Asking for the same key twice in one
    // domain is not merged.
    EXPECT_EQ(4u, translator->GetRequestedKeys().size());
}

TEST_F(ServicesTest, WarningsRecordBaseNameOfSourceFile)
{
    vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("a/b/Source.cpp", 7, "ns::F", L"m", L"who", L"when");
    const auto& warnings = vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ("Source.cpp", warnings[0].file);
    EXPECT_EQ(std::vector<std::string>{"ns::F: m"}, qxtest::WarningLines());
}

TEST_F(ServicesTest, LogWritesLinesIntoTheFolderSetting)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vela-log-test-" + std::to_string(::getpid()));
    // Has to come before the log is asked for, since the file is expected in this folder.
    vela::LogManager::SetLogFolder(StringUtil::FromUtf8(folder.string()));
    vela::LogFile* log = vela::LogManager::CreateOrGetForWrite(L"", L"", false);
    EXPECT_EQ(log, vela::LogManager::CreateOrGetForWrite(L"", L"", false));
    log->WriteLine(vela::LogTypeOfLogManager::Fatal, L"读取失败!", false);
    // The log has not been closed here, so the line must have reached the file when WriteLine
    // returned.
    std::ifstream in(folder / "vela.log");
    std::string line;
    std::getline(in, line);
    // The level is written as a number, 6 for Fatal, followed by a tab and the text.
    EXPECT_EQ("6\t读取失败!", line);
    EXPECT_EQ(std::vector<std::wstring>{L"读取失败!"}, vela::LogManager::GetAllWrittenLines());
    EXPECT_TRUE(vela::FileInfo(StringUtil::FromUtf8((folder / "vela.log").string())).isFile);
    EXPECT_FALSE(vela::FileInfo(StringUtil::FromUtf8(folder.string())).isFile);
    EXPECT_TRUE(vela::FileInfo(StringUtil::FromUtf8(folder.string())).exists);
    std::filesystem::remove_all(folder);
}
} // namespace
