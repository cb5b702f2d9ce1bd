// Reads hatch-pattern definitions in the PAT text format.
#include "VelaModel/PatFileReader.h"

#include "VelaDevService/FileInfo.h"
#include "VelaDevService/StringUtil.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace vela
{
namespace
{
// A newline is not in the blank set because Parse has already split at it; '\r' is, so a line
// ending in CR LF loses its CR here.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// std::from_chars ignores the locale but takes neither leading blanks nor a plus sign, so both are
// removed first.
std::optional<double> ParseNumber(std::string_view field)
{
    field = Trim(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end must reach the end of the field, or "1.5x" would pass as 1.5. The finite test is
    // needed because from_chars also reads "inf" and "nan".
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "0, 0, 0, 0, 1, 0.5, -0.25" gives the five leading numbers and the dashes 0.5 and -0.25; with
// exactly five numbers the dash list is empty.
std::optional<FillPatternLine> ParseFamily(std::string_view line)
{
    std::vector<double> numbers;
    while (true)
    {
        const std::size_t comma = line.find(',');
        // Without a comma the count is npos and substr takes all that is left, so the last field
        // needs no separate case. A trailing comma leaves an empty field, which ParseNumber
        // refuses.
        const auto number = ParseNumber(line.substr(0, comma));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    if (numbers.size() < 5)
        return std::nullopt;
    return FillPatternLine{numbers[0], numbers[1], numbers[2],
                           numbers[3], numbers[4], std::vector<double>(numbers.begin() + 5, numbers.end())};
}

// A pattern being read; broken once one of its lines is malformed.
struct PendingPattern
{
    std::wstring name;
    std::wstring description;
    std::vector<FillPatternLine> lines;
    bool broken = false;
};
} // namespace

std::vector<OwnerPtr<FillPatternData>> PatFileReader::Parse(const std::string& text)
{
    std::vector<OwnerPtr<FillPatternData>> patterns;
    std::optional<PendingPattern> pending;
    // Runs at each header and once after the last line, since only then is a pattern known to be
    // complete. The lines are moved out, so pending is reset at once.
    const auto finish = [&]
    {
        if (pending && !pending->broken)
            patterns.push_back(
                MakeOwner<FillPatternData>(pending->name, pending->description, std::move(pending->lines)));
        pending.reset();
    };

    std::string_view rest(text);
    // A UTF-8 byte order mark left in place would hide the '*' of a header on the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    while (!rest.empty())
    {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The last line may have no newline; npos + 1 would wrap to 0 and the loop would never
        // end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // The comment is cut before trimming so that the blanks in front of the ';' go as well.
        line = Trim(line.substr(0, line.find(';')));
        if (line.empty())
            continue;
        if (line.front() == '*')
        {
            finish();
            line.remove_prefix(1);
            const std::size_t comma = line.find(',');
            const std::string_view name = Trim(line.substr(0, comma));
            pending = PendingPattern{};
            pending->broken = name.empty();
            pending->name = StringUtil::FromUtf8(std::string(name));
            if (comma != std::string_view::npos)
                pending->description = StringUtil::FromUtf8(std::string(Trim(line.substr(comma + 1))));
            continue;
        }
        if (!pending || pending->broken)
            continue;
        if (auto family = ParseFamily(line))
            pending->lines.push_back(std::move(*family));
        else
            pending->broken = true;
    }
    finish();
    return patterns;
}

std::vector<OwnerPtr<FillPatternData>> PatFileReader::ReadFile(const std::wstring& path)
{
    if (!FileInfo(path).isFile)
        return {};
    std::ifstream in(StringUtil::ToUtf8(path), std::ios::binary);
    std::ostringstream contents;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file also
    // returns here.
    if (!in || !(contents << in.rdbuf()))
        return {};
    return Parse(contents.str());
}
} // namespace vela
