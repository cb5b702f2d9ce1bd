// The platform's fill-pattern data.
#include "VelaModel/FillPatternData.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/PatFileReader.h"

#include <cmath>

namespace vela
{
namespace
{
// Turns the patterns read from a file into data entries and guards their settings, a refused value
// leaving the old one in place; the failure switches are static, shared by all instances, and
// emptied by the reset registered here.
const testcontrol::ResetRegistrar reset([] { FillPatternData::failures = {}; });
} // namespace

FillPatternData::Failures FillPatternData::failures;

IFillPatternData::~IFillPatternData() = default;

std::vector<OwnerPtr<IFillPatternData>> IFillPatternData::Create(const std::wstring& path)
{
    std::vector<OwnerPtr<IFillPatternData>> entries;
    for (auto& pattern : PatFileReader::ReadFile(path))
    {
        // The empty entry takes the pattern's place, so the list keeps its length and order.
        if (FillPatternData::failures.emptyEntryNames.count(pattern->GetName()))
            entries.emplace_back();
        else
            entries.push_back(std::move(pattern));
    }
    return entries;
}

FillPatternData::FillPatternData(std::wstring name, std::wstring description, std::vector<FillPatternLine> lines)
    : name(std::move(name)), description(std::move(description)), lines(std::move(lines))
{
}

FillPatternData::~FillPatternData() = default;

bool FillPatternData::SetScale(double value)
{
    // The finite test is needed beside the comparison, because NaN <= 0.0 is false. So 0.5 is
    // accepted, while 0, -1 and NaN are refused.
    if (!std::isfinite(value) || value <= 0.0)
        return false;
    scale = value;
    return true;
}

bool FillPatternData::SetAngle(double value)
{
    if (!std::isfinite(value))
        return false;
    angle = value;
    return true;
}

bool FillPatternData::SetPatternFlag(bool flag)
{
    patternFlag = flag;
    return true;
}

} // namespace vela
