// The platform's theme: the default graphics style of certain kinds of element.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IGraphicsStyleData.h"

#include <cstdint>
#include <set>
#include <vector>

namespace vela
{
/// Kinds of element that the theme holds a default style for.
enum class EnThemeDefaultGraphics
{
    TDG_Category_Wall = 16,
    TDG_Category_Roof = 17,
    TDG_Category_Floor = 18,
    TDG_Category_Door = 19,
    TDG_Category_Window = 20,
    TDG_Category_Stair = 21,
    TDG_Category_Railing = 22,
    TDG_Category_Column = 23,
    TDG_Category_Beam = 24,
    TDG_Category_Foundation = 29,
    TDG_Category_MEPConnector = 30,
    TDG_Category_SlopeLine = 31,
    TDG_Category_RevitElement = 33,
    TDG_Category_HoopingBar = 34,
    TDG_Category_LongitudinalBar = 35,
};

class VELA_API ThemeManager
{
public:
    struct Fetch
    {
        EnThemeDefaultGraphics value;
        std::uint64_t dataSerialNumber; ///< of the data handed out; 0 when none was
    };

    /// The theme manager, or null while failures.noInstance is set.
    static ThemeManager* GetInstance();
    /// A new data object with the theme's values for the kind, owned by the caller; empty for a kind the
    /// theme does not hold or one made missing.
    OwnerPtr<IGraphicsStyleData> GetGStyleData(EnThemeDefaultGraphics value);
    /// The theme's values for the kind; the defaults of GraphicsStyleValues for a kind it does not hold.
    static GraphicsStyleValues GetThemeValues(EnThemeDefaultGraphics value);

    /// Every GetGStyleData call received, in order.
    const std::vector<Fetch>& GetFetches() const { return fetches; }
    void Reset();

    struct Failures
    {
        bool noInstance = false;
        /// Kinds whose data GetGStyleData does not give.
        std::set<EnThemeDefaultGraphics> missingData;
    };
    static Failures failures;

private:
    std::vector<Fetch> fetches;
};
} // namespace vela
