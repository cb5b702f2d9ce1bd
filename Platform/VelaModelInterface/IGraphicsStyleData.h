// The values that describe a graphics style, and the interface through which they are filled.
#pragma once

#include "VelaFoundation/Color.h"
#include "VelaFoundation/OwnerPtr.h"

#include <string>

namespace vela
{
/// How a line width is measured.
enum class LineWidthMode
{
    Pixel = 0,
    Millimeter = 1,
};

/// Every value of a graphics style, in the order in which IGraphicsStyleData::Reset takes them.
struct GraphicsStyleValues
{
    Color surfaceColor = Color::Gray;
    double surfaceOpacity = 1.0;
    Color projectionLineColor = Color::Black;
    double projectionLineWidth = 1.0;
    std::wstring projectionLineTypeName;
    Color cutLineColor = Color::Black;
    double cutLineWidth = 1.0;
    std::wstring cutLineTypeName;
    Color projectionHatchColor = Color::Black;
    std::wstring projectionHatchPatternName;
    double projectionHatchScale = 1.0;
    double projectionHatchRotation = 0.0;
    Color cutHatchColor = Color::Black;
    std::wstring cutHatchPatternName;
    double cutHatchScale = 1.0;
    double cutHatchRotation = 0.0;
    LineWidthMode projectionLineWidthMode = LineWidthMode::Pixel;
    LineWidthMode cutLineWidthMode = LineWidthMode::Pixel;
    double projectionLineTypeScale = 1.0;
    double cutLineTypeScale = 1.0;
    double hatchLineWidth = 1.0;
    bool projectionHatchVisible = false;
    bool cutHatchVisible = false;
};

VELA_API bool operator==(const GraphicsStyleValues& x, const GraphicsStyleValues& y);
inline bool operator!=(const GraphicsStyleValues& x, const GraphicsStyleValues& y)
{
    return !(x == y);
}

/// A graphics style's values; every setter returns the same object, so that calls can be chained.
class VELA_API IGraphicsStyleData
{
public:
    virtual ~IGraphicsStyleData();

    /// A new data object holding the values of a default-constructed GraphicsStyleValues, or empty.
    static OwnerPtr<IGraphicsStyleData> Create();

    virtual IGraphicsStyleData&
    Reset(const Color& surfaceColor, double surfaceOpacity, const Color& projectionLineColor,
          double projectionLineWidth, const std::wstring& projectionLineTypeName, const Color& cutLineColor,
          double cutLineWidth, const std::wstring& cutLineTypeName, const Color& projectionHatchColor,
          const std::wstring& projectionHatchPatternName, double projectionHatchScale, double projectionHatchRotation,
          const Color& cutHatchColor, const std::wstring& cutHatchPatternName, double cutHatchScale,
          double cutHatchRotation, LineWidthMode projectionLineWidthMode, LineWidthMode cutLineWidthMode,
          double projectionLineTypeScale, double cutLineTypeScale, double hatchLineWidth, bool projectionHatchVisible,
          bool cutHatchVisible) = 0;
    virtual IGraphicsStyleData& SetSurfaceColor(const Color& color) = 0;
    virtual IGraphicsStyleData& SetSurfaceOpacity(double opacity) = 0;
    virtual IGraphicsStyleData& SetProjectionLineColor(const Color& color) = 0;
    virtual IGraphicsStyleData& SetProjectionLineWidth(double width) = 0;
    virtual IGraphicsStyleData& SetProjectionLineTypeName(const std::wstring& name) = 0;
    virtual IGraphicsStyleData& SetCutLineColor(const Color& color) = 0;
    virtual IGraphicsStyleData& SetCutLineWidth(double width) = 0;
    virtual IGraphicsStyleData& SetCutLineTypeName(const std::wstring& name) = 0;

    virtual const GraphicsStyleValues& GetValues() const = 0;
};
} // namespace vela
