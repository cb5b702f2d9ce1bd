// Splitting, trimming and converting wide strings.
#include "VelaDevService/StringUtil.h"

#include "VelaFoundation/TestControl.h"

#include <atomic>
#include <type_traits>
#include <stdexcept>

namespace vela
{
namespace
{
// Splits and trims wide strings and converts them to and from UTF-8. The conversions do not report
// bad input: they put U+FFFD in place of a character or byte they refuse and carry on. The
// functions work on their arguments alone, except that splitting also consults a shared countdown,
// which the callback registered here sets back to 0.
const testcontrol::ResetRegistrar reset([] { StringUtil::failures.splitOnCall = 0; });
} // namespace

StringUtil::Failures StringUtil::failures;

std::vector<std::wstring> StringUtil::SplitString(const std::wstring& text, const std::wstring& separator,
                                                  bool removeEmptyParts)
{
    // Set to 3, the countdown lets two calls pass, and the third brings it to 0 and throws. At 0
    // it is off and is not decremented.
    if (failures.splitOnCall.load(std::memory_order_relaxed) > 0 && --failures.splitOnCall == 0)
        throw std::runtime_error("splitting was made to fail");
    std::vector<std::wstring> parts;
    // An empty separator would be found at every start without moving on, so the loop below would
    // not end; the text is returned as one part instead.
    if (separator.empty())
    {
        if (!(removeEmptyParts && text.empty()))
            parts.push_back(text);
        return parts;
    }
    std::size_t start = 0;
    // The rest after the last separator is a part too: "a,,b," split at "," gives "a", "", "b" and
    // "", or just "a" and "b" when empty parts are removed.
    while (true)
    {
        const std::size_t found = text.find(separator, start);
        std::wstring part = text.substr(start, found == std::wstring::npos ? std::wstring::npos : found - start);
        if (!(removeEmptyParts && part.empty()))
            parts.push_back(std::move(part));
        if (found == std::wstring::npos)
            break;
        start = found + separator.size();
    }
    return parts;
}

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    const wchar_t* blanks = L" \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone must leave here, since substr throws when started at npos.
    if (first == std::wstring::npos)
        return std::wstring();
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string StringUtil::ToUtf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t wc : text)
    {
        // Going through the unsigned type of the same width prevents sign extension where wchar_t
        // is signed.
        auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(wc));
        // Surrogates and values beyond U+10FFFF have no UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            // The lead byte takes the top 4 bits and the two others 6 each: U+20AC becomes E2 82
            // AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::wstring StringUtil::FromUtf8(const std::string& text)
{
    std::wstring out;
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Counts the bytes that should follow the lead; -1 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The sign is tested first, as -1 cast to size_t would be huge. A sequence cut off by the
        // end of the text is invalid.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
        // bytes.
        std::uint32_t c = valid ? (extra == 0 ? lead : lead & (0x3Fu >> extra)) : 0;
        for (int k = 1; valid && k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!valid)
        {
            out.push_back(L'\xFFFD');
            // Only one byte is skipped, so the next gets its own chance as a lead: E2 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(c));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}
} // namespace vela
