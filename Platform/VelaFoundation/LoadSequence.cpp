// One process-wide record of the steps that modules take while they are loaded, in the order taken.
#include "VelaFoundation/LoadSequence.h"

namespace vela
{
namespace
{
std::vector<std::wstring>& Steps()
{
    static std::vector<std::wstring> steps;
    return steps;
}
} // namespace

void LoadSequence::Note(const std::wstring& step)
{
    Steps().push_back(step);
}

const std::vector<std::wstring>& LoadSequence::Get()
{
    return Steps();
}
} // namespace vela
