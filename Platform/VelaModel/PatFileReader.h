// Reads hatch-pattern definitions in the PAT text format.
#pragma once

#include "VelaModel/FillPatternData.h"

#include <string>
#include <vector>

namespace vela
{
/// The PAT text format, UTF-8, one definition per line:
///   *NAME, description          starts a pattern; the name is kept as written, blanks around it trimmed
///   angle, x, y, dx, dy[, dash...]   one line family of the pattern above, numbers in the C locale
/// A ";" starts a comment that runs to the end of the line; blank lines, and family lines before the
/// first header, are skipped; line ends may be LF or CR LF. A pattern without family lines is kept
/// (a solid fill). A malformed line (a header without a name, a family with fewer than five numbers or
/// with a field that is not a finite number) drops its whole pattern: a pattern missing a family would
/// draw wrongly. The patterns after it are still read.
class VELA_API PatFileReader
{
public:
    /// The patterns of the text, in order.
    static std::vector<OwnerPtr<FillPatternData>> Parse(const std::string& text);
    /// The patterns of the file; empty when it is missing, not a regular file, or cannot be read.
    static std::vector<OwnerPtr<FillPatternData>> ReadFile(const std::wstring& path);
};
} // namespace vela
