// The platform's graphics style data: the values, a serial number per object and their stored form.
#pragma once

#include "VelaModelInterface/IGraphicsStyleData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace vela
{
class VELA_API GraphicsStyleData : public IGraphicsStyleData
{
public:
    explicit GraphicsStyleData(const GraphicsStyleValues& values = GraphicsStyleValues());
    GraphicsStyleData(const GraphicsStyleData& other);
    GraphicsStyleData& operator=(const GraphicsStyleData& other);
    ~GraphicsStyleData() override;

    IGraphicsStyleData& Reset(const Color& surfaceColor, double surfaceOpacity, const Color& projectionLineColor,
                              double projectionLineWidth, const std::wstring& projectionLineTypeName,
                              const Color& cutLineColor, double cutLineWidth, const std::wstring& cutLineTypeName,
                              const Color& projectionHatchColor, const std::wstring& projectionHatchPatternName,
                              double projectionHatchScale, double projectionHatchRotation, const Color& cutHatchColor,
                              const std::wstring& cutHatchPatternName, double cutHatchScale, double cutHatchRotation,
                              LineWidthMode projectionLineWidthMode, LineWidthMode cutLineWidthMode,
                              double projectionLineTypeScale, double cutLineTypeScale, double hatchLineWidth,
                              bool projectionHatchVisible, bool cutHatchVisible) override;
    IGraphicsStyleData& SetSurfaceColor(const Color& color) override;
    IGraphicsStyleData& SetSurfaceOpacity(double opacity) override;
    IGraphicsStyleData& SetProjectionLineColor(const Color& color) override;
    IGraphicsStyleData& SetProjectionLineWidth(double width) override;
    IGraphicsStyleData& SetProjectionLineTypeName(const std::wstring& name) override;
    IGraphicsStyleData& SetCutLineColor(const Color& color) override;
    IGraphicsStyleData& SetCutLineWidth(double width) override;
    IGraphicsStyleData& SetCutLineTypeName(const std::wstring& name) override;
    const GraphicsStyleValues& GetValues() const override { return values; }

    /// Tells data objects apart, a copy included; never 0.
    std::uint64_t GetSerialNumber() const { return serialNumber; }
    /// The serial number of a data object of this class, or 0 for any other.
    static std::uint64_t SerialNumberOf(const IGraphicsStyleData& data);
    /// How many data objects of this class exist now.
    static int GetLiveCount();
    struct Failures
    {
        /// IGraphicsStyleData::Create gives nothing.
        bool create = false;
    };
    static Failures failures;

    static void Save(const GraphicsStyleValues& values, nlohmann::json& out);
    /// Values from their stored form; absent or damaged entries keep their defaults.
    static GraphicsStyleValues Load(const nlohmann::json& in);

private:
    GraphicsStyleValues values;
    std::uint64_t serialNumber;
};
} // namespace vela
