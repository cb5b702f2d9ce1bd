// Splitting, trimming and converting wide strings.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <atomic>
#include <string>
#include <vector>

namespace vela
{
class VELA_API StringUtil
{
public:
    /// The parts between separators, in order. With removeEmptyParts false an empty part is kept, so
    /// "a::b" gives three parts and "" gives one empty part; an empty separator gives the text whole.
    static std::vector<std::wstring> SplitString(const std::wstring& text, const std::wstring& separator,
                                                 bool removeEmptyParts);
    /// The text without the white space (blank, tab, line feed, carriage return, vertical tab, form feed)
    /// at either end.
    static std::wstring TrimSpace(const std::wstring& text);

    static std::string ToUtf8(const std::wstring& text);
    /// Each byte of an invalid or cut-off UTF-8 sequence becomes U+FFFD.
    static std::wstring FromUtf8(const std::string& text);

    struct Failures
    {
        /// SplitString raises std::runtime_error on its nth call from now (1: the next one); 0 for none.
        std::atomic<int> splitOnCall{0};
    };
    static Failures failures;
};
} // namespace vela
