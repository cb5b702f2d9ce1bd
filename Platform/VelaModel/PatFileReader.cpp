// Reads hatch-pattern definitions in the PAT text format.
#include "VelaModel/PatFileReader.h"

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaDevService/FileInfo.h"
#include "VelaDevService/StringUtil.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

namespace vela
{
namespace
{
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> ParseNumber(std::string_view field)
{
    field = Trim(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<FillPatternLine> ParseFamily(std::string_view line)
{
    std::vector<double> numbers;
    while (true)
    {
        const std::size_t comma = line.find(',');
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

// Takes the text line by line, so that a file is read without a whole copy of it.
class PatternCollector
{
public:
    void Line(std::string_view line)
    {
        if (first && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        first = false;
        line = Trim(line.substr(0, line.find(';')));
        if (line.empty())
            return;
        if (line.front() == '*')
        {
            FinishPattern();
            line.remove_prefix(1);
            const std::size_t comma = line.find(',');
            const std::string_view name = Trim(line.substr(0, comma));
            open = true;
            pending.broken = name.empty();
            pending.name = StringUtil::FromUtf8(std::string(name));
            if (comma != std::string_view::npos)
                pending.description = StringUtil::FromUtf8(std::string(Trim(line.substr(comma + 1))));
            return;
        }
        if (!open || pending.broken)
            return;
        if (auto family = ParseFamily(line))
            pending.lines.push_back(std::move(*family));
        else
            pending.broken = true;
    }

    std::vector<OwnerPtr<FillPatternData>> Finish()
    {
        FinishPattern();
        return std::move(patterns);
    }

private:
    void FinishPattern()
    {
        if (open && !pending.broken)
            patterns.push_back(MakeOwner<FillPatternData>(pending.name, pending.description, std::move(pending.lines)));
        open = false;
        pending = PendingPattern();
    }

    bool first = true;
    bool open = false; ///< a header was read and pending holds its pattern
    PendingPattern pending;
    std::vector<OwnerPtr<FillPatternData>> patterns;
};
} // namespace

std::vector<OwnerPtr<FillPatternData>> PatFileReader::Parse(const std::string& text)
{
    PatternCollector collector;
    std::string_view rest(text);
    while (!rest.empty())
    {
        const std::size_t end = rest.find('\n');
        collector.Line(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return collector.Finish();
}

std::vector<OwnerPtr<FillPatternData>> PatFileReader::ReadFile(const std::wstring& path)
{
    const FileInfo info(path);
    if (!info.isFile)
        return {};
    if (info.size > MaxFileSize)
    {
        DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
            __FILE__, __LINE__, "vela::PatFileReader::ReadFile",
            L"hatch-pattern file larger than " + std::to_wstring(MaxFileSize) + L" bytes, not read: " + path, L"vela",
            L"2026-12-26");
        return {};
    }
    std::ifstream in(StringUtil::ToUtf8(path), std::ios::binary);
    if (!in)
        return {};
    PatternCollector collector;
    std::string line;
    // Within the size limit, so no line outgrows it either.
    while (std::getline(in, line))
        collector.Line(line);
    if (in.bad())
        return {};
    return collector.Finish();
}
} // namespace vela
