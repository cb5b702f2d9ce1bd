// Reading hatch patterns from PAT text: headers, line families, comments and malformed lines.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "VelaDevService/FileSystem.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/PatFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using vela::FillPatternLine;
using vela::PatFileReader;

// Feeds PAT text to the parser, as a string or through a file on disk, and compares the patterns
// that come back by name, order and line data. The helper here reduces a result to its names in
// order, so one comparison shows which patterns survived and that no extra one appeared. The cases
// that need a file write it into a temporary folder, and the size-limit case also reads the shared
// warning log, which it has to clear first. The last case leaves parsing aside and checks the
// setters of the pattern data.
std::vector<std::wstring> NamesOf(const std::vector<vela::OwnerPtr<vela::FillPatternData>>& patterns)
{
    std::vector<std::wstring> names;
    names.reserve(patterns.size());
    for (const auto& pattern : patterns)
        names.push_back(pattern->GetName());
    return names;
}

TEST(PatFileReader, ReadsHeadersAndLineFamilies)
{
    // The text mixes a byte-order mark, CRLF and LF line ends, a blank line and a last header with
    // no line end, so the end of the text must close a pattern as a line end does.
    const auto patterns = PatFileReader::Parse("\xEF\xBB\xBF;; a comment\r\n"
                                               "*Brick-2 , Running bond ; trailing comment\r\n"
                                               "0, 0,0, 0,6.4\r\n"
                                               "\r\n"
                                               "  90, +1.5,-.5, 6.4,12.8, 6.4,-6.4, 0  \r\n"
                                               "*SOLID\n"
                                               "*x,");
    ASSERT_EQ((std::vector<std::wstring>{L"Brick-2", L"SOLID", L"x"}), NamesOf(patterns));
    EXPECT_EQ(L"Running bond", patterns[0]->GetDescription());
    // The first five numbers of a family fill the fixed fields and the rest become its dash list,
    // a zero included; a family with exactly five numbers has an empty list.
    EXPECT_EQ(
        (std::vector<FillPatternLine>{{0.0, 0.0, 0.0, 0.0, 6.4, {}}, {90.0, 1.5, -0.5, 6.4, 12.8, {6.4, -6.4, 0.0}}}),
        patterns[0]->GetLines());
    EXPECT_EQ(1.0, patterns[0]->GetScale());
    EXPECT_EQ(0.0, patterns[0]->GetAngle());
    EXPECT_FALSE(patterns[0]->GetPatternFlag());
    EXPECT_TRUE(patterns[1]->GetLines().empty()) << "a header without families is a solid fill";
    EXPECT_EQ(L"", patterns[1]->GetDescription());
}

TEST(PatFileReader, MalformedLineDropsOnlyItsPattern)
{
    // Texts such as inf, nan and 0x3 are accepted by the C library's number conversion, so these
    // rows hold the parser to a stricter rule: plain decimal numbers, with nothing after them.
    struct Case
    {
        const char* what;
        std::string line;
    } cases[] = {
        {"four numbers", "45, 0,0, 0"},    {"a word", "45, 0,zero, 0,3"},      {"an empty field", "45, 0,0, 0,3,"},
        {"infinity", "45, 0,0, 0,inf"},    {"not a number", "45, 0,0, nan,3"}, {"a number with junk", "45, 0,0, 0,3mm"},
        {"hexadecimal", "45, 0,0, 0,0x3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The good line before the bad one does not save BAD, and the good line after it does not
        // start it anew. AFTER shows that the next header ends the skipping.
        const auto patterns =
            PatFileReader::Parse("*BEFORE\n0,0,0,0,1\n*BAD\n0,0,0,0,1\n" + c.line + "\n0,0,0,0,2\n*AFTER\n0,0,0,0,1\n");
        EXPECT_EQ((std::vector<std::wstring>{L"BEFORE", L"AFTER"}), NamesOf(patterns));
    }
}

TEST(PatFileReader, SkipsWhatBelongsToNoPattern)
{
    // A family before any header and one under a nameless header are dropped without an error. A
    // name used twice gives two patterns, in the order of the text.
    const auto patterns = PatFileReader::Parse("0,0,0,0,1\n*, no name\n0,0,0,0,1\n*  ,\n*DUP\n*DUP, again\n");
    EXPECT_EQ((std::vector<std::wstring>{L"DUP", L"DUP"}), NamesOf(patterns));
    EXPECT_EQ(L"again", patterns[1]->GetDescription());
    EXPECT_TRUE(PatFileReader::Parse("").empty());
    EXPECT_TRUE(PatFileReader::Parse(";; only a comment\n\n").empty());
}

TEST(PatFileReader, FileThatCannotBeReadGivesNoPatterns)
{
    const qxtest::TemporaryFolder folder;
    const auto empty = folder.Write("empty.pat", "");
    const auto text = folder.Write("one.pat", "*ONE\n0,0,0,0,1\n");
    const auto path = [](const std::filesystem::path& p) { return vela::StringUtil::FromUtf8(p.string()); };
    EXPECT_EQ(std::vector<std::wstring>{L"ONE"}, NamesOf(PatFileReader::ReadFile(path(text))));
    EXPECT_TRUE(PatFileReader::ReadFile(path(empty)).empty());
    EXPECT_TRUE(PatFileReader::ReadFile(path(folder.Root() / "missing.pat")).empty());
    EXPECT_TRUE(PatFileReader::ReadFile(path(folder.Root())).empty());
    EXPECT_TRUE(vela::IFillPatternData::Create(path(folder.Root() / "missing.pat")).empty());
}

TEST(PatFileReader, FileAboveTheSizeLimitIsRefusedWithAWarningNamingIt)
{
    const qxtest::TemporaryFolder folder;
    // Pads with line ends, which add no pattern, so size is the one thing that matters. The size
    // must not be below the text's length, or the unsigned subtraction wraps.
    const auto padded = [](std::string text, std::size_t size) { return text.append(size - text.size(), '\n'); };
    const auto big = folder.Write("big.pat", padded("*BIG\n0,0,0,0,1\n", PatFileReader::MaxFileSize + 1));
    const auto atLimit = folder.Write("limit.pat", padded("*LIMIT\n0,0,0,0,1\n", PatFileReader::MaxFileSize));
    // Cleared so that the count of one below belongs to this read alone.
    qxtest::ClearWarnings();
    EXPECT_TRUE(PatFileReader::ReadFile(vela::StringUtil::FromUtf8(big.string())).empty());
    ASSERT_EQ(1u, qxtest::WarningLines().size());
    EXPECT_NE(std::string::npos, qxtest::WarningLines()[0].find(big.string()));
    EXPECT_EQ(std::vector<std::wstring>{L"LIMIT"},
              NamesOf(PatFileReader::ReadFile(vela::StringUtil::FromUtf8(atLimit.string()))));
    qxtest::ClearWarnings();
}

TEST(PatFileReader, ShippedFileHoldsTheStandardPatterns)
{
    const auto patterns = PatFileReader::ReadFile(vela::FileSystem::GetSdkDirPath() + L"acadiso.pat");
    const auto names = NamesOf(patterns);
    // A count of exactly one refuses a missing name as well as a repeated one.
    for (const wchar_t* name : {L"ANSI31", L"AR-RROOF", L"AR-SAND", L"CROSS", L"SOLID"})
        EXPECT_EQ(1, std::count(names.begin(), names.end(), name)) << vela::StringUtil::ToUtf8(name);
    EXPECT_LT(5u, names.size());
    for (const auto& pattern : patterns)
        EXPECT_FALSE(pattern->GetLines().empty()) << vela::StringUtil::ToUtf8(pattern->GetName());
}

TEST(FillPatternData, SettersRefuseValuesThatAreNotNumbers)
{
    vela::FillPatternData data(L"P", L"", {});
    EXPECT_TRUE(data.SetScale(0.25));
    // A refused value returns false and leaves the earlier one in place: the scale is still 0.25
    // after both a zero and a NaN.
    EXPECT_FALSE(data.SetScale(0.0));
    EXPECT_FALSE(data.SetScale(std::nan("")));
    EXPECT_EQ(0.25, data.GetScale());
    EXPECT_TRUE(data.SetAngle(-45.0));
    EXPECT_FALSE(data.SetAngle(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(-45.0, data.GetAngle());
}
} // namespace
