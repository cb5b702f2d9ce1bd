// The platform's fill-pattern data.
#pragma once

#include "VelaModelInterface/IFillPatternData.h"

#include <set>

namespace vela
{
// Keeps one fill pattern: the name, description and lines given at construction, for which it has
// no setters, and a scale, an angle and a flag that start at 1, 0 and false and have setters that
// report success.
class VELA_API FillPatternData : public IFillPatternData
{
public:
    FillPatternData(std::wstring name, std::wstring description, std::vector<FillPatternLine> lines);
    ~FillPatternData() override;

    std::wstring GetName() const override { return name; }
    std::wstring GetDescription() const override { return description; }
    // The reference is into this object and ends with it; the name and description are returned as
    // copies.
    const std::vector<FillPatternLine>& GetLines() const override { return lines; }
    double GetScale() const override { return scale; }
    bool SetScale(double value) override;
    double GetAngle() const override { return angle; }
    bool SetAngle(double value) override;
    bool GetPatternFlag() const override { return patternFlag; }
    bool SetPatternFlag(bool flag) override;

    struct Failures
    {
        /// IFillPatternData::Create gives an empty entry in place of each pattern of these names.
        std::set<std::wstring> emptyEntryNames;
    };
    // One set serves the whole program, so a name left in it goes on affecting later patterns
    // until it is removed.
    static Failures failures;

private:
    std::wstring name;
    std::wstring description;
    std::vector<FillPatternLine> lines;
    double scale = 1.0;
    double angle = 0.0;
    bool patternFlag = false;
};
} // namespace vela
