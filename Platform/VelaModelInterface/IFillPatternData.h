// The data of one fill (hatch) pattern: its line families and the settings a document applies to it.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaFoundation/VelaExport.h"

#include <string>
#include <vector>

namespace vela
{
/// One family of parallel lines: through the origin at the angle (degrees), repeated every delta
/// (delta x along the lines, delta y across them); dashes alternate drawn (positive) and gap (negative)
/// lengths, a zero is a dot; no dashes draws the lines solid.
struct VELA_API FillPatternLine
{
    double angle = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    double deltaX = 0.0;
    double deltaY = 0.0;
    std::vector<double> dashes;

    friend bool operator==(const FillPatternLine& a, const FillPatternLine& b)
    {
        return a.angle == b.angle && a.originX == b.originX && a.originY == b.originY && a.deltaX == b.deltaX &&
               a.deltaY == b.deltaY && a.dashes == b.dashes;
    }
};

class VELA_API IFillPatternData
{
public:
    virtual ~IFillPatternData();

    /// One entry for each pattern that the PAT file at path defines, in the file's order; empty for a
    /// file that is missing or cannot be read. The format is described in PatFileReader.h.
    static std::vector<OwnerPtr<IFillPatternData>> Create(const std::wstring& path);

    virtual std::wstring GetName() const = 0;
    virtual std::wstring GetDescription() const = 0;
    virtual const std::vector<FillPatternLine>& GetLines() const = 0;

    /// 1.0 as read; false, and unchanged, for a scale that is not a positive finite number.
    virtual double GetScale() const = 0;
    virtual bool SetScale(double scale) = 0;
    /// Rotation of the whole pattern in degrees, 0.0 as read; false, and unchanged, when not finite.
    virtual double GetAngle() const = 0;
    virtual bool SetAngle(double angle) = 0;
    /// The platform's pattern flag, false as read; stored and given back, not interpreted here.
    virtual bool GetPatternFlag() const = 0;
    virtual bool SetPatternFlag(bool flag) = 0;
};
} // namespace vela
