// The platform's theme: the default graphics style of certain kinds of element.
#include "VelaModel/ThemeManager.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/GraphicsStyleData.h"

namespace vela
{
namespace
{
// The failures must be cleared first: while noInstance is set GetInstance returns null, and the
// Reset call after it would go through that null pointer.
const testcontrol::ResetRegistrar reset(
    []
    {
        ThemeManager::failures = {};
        ThemeManager::GetInstance()->Reset();
    });

using E = EnThemeDefaultGraphics;

// One kind's style. FindRow matches on value, and GetThemeValues copies the other fields over the
// defaults.
struct ThemeRow
{
    E value;
    Color surface;
    double opacity;
    Color projectionColor;
    double projectionWidth;
    Color cutColor;
    double cutWidth;
};

// Every theme style draws solid lines ("StraightLine"); the rest keeps the defaults of GraphicsStyleValues.
const ThemeRow themeRows[] = {
    // clang-format off
    {E::TDG_Category_Wall,            {200, 200, 200}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       3.0},
    {E::TDG_Category_Roof,            {190, 120, 90},  1.0, {0, 0, 0},       1.0, {0, 0, 0},       2.0},
    {E::TDG_Category_Floor,           {170, 170, 170}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       2.0},
    {E::TDG_Category_Door,            {160, 110, 60},  1.0, {0, 0, 0},       1.0, {0, 0, 0},       2.0},
    {E::TDG_Category_Window,          {150, 200, 230}, 0.5, {0, 0, 0},       1.0, {0, 0, 0},       2.0},
    {E::TDG_Category_Stair,           {180, 180, 160}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       2.0},
    {E::TDG_Category_Railing,         {120, 120, 120}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       1.0},
    {E::TDG_Category_Column,          {150, 150, 150}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       3.0},
    {E::TDG_Category_Beam,            {140, 140, 140}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       3.0},
    {E::TDG_Category_Foundation,      {130, 130, 130}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       3.0},
    {E::TDG_Category_MEPConnector,    {255, 167, 79},  1.0, {255, 167, 79},  1.0, {255, 167, 79},  1.0},
    {E::TDG_Category_SlopeLine,       {255, 0, 255},   1.0, {255, 0, 255},   1.0, {255, 0, 255},   1.0},
    {E::TDG_Category_RevitElement,    {210, 210, 210}, 1.0, {0, 0, 0},       1.0, {0, 0, 0},       1.0},
    {E::TDG_Category_HoopingBar,      {255, 128, 0},   1.0, {255, 128, 0},   1.0, {255, 128, 0},   2.0},
    {E::TDG_Category_LongitudinalBar, {255, 0, 0},     1.0, {255, 0, 0},     1.0, {255, 0, 0},     2.0},
    // clang-format on
};

// A linear search that returns the first match, so a kind should have one row only. The enum has
// gaps: a value such as 25 has no row and gives null. The pointer goes into a constant table and
// stays valid.
const ThemeRow* FindRow(E value)
{
    for (const ThemeRow& row : themeRows)
        if (row.value == value)
            return &row;
    return nullptr;
}
} // namespace

ThemeManager::Failures ThemeManager::failures;

ThemeManager* ThemeManager::GetInstance()
{
    static ThemeManager manager;
    // The manager exists even while null is handed out, so the fetches it recorded are still there
    // once noInstance is cleared.
    return failures.noInstance ? nullptr : &manager;
}

// Reads only the table, so a kind listed in missingData still gives its theme values here and
// nothing is recorded. For a window that is opacity 0.5, projection width 1.0 and cut width 2.0.
GraphicsStyleValues ThemeManager::GetThemeValues(EnThemeDefaultGraphics value)
{
    GraphicsStyleValues values;
    if (const ThemeRow* row = FindRow(value))
    {
        values.surfaceColor = row->surface;
        values.surfaceOpacity = row->opacity;
        values.projectionLineColor = row->projectionColor;
        values.projectionLineWidth = row->projectionWidth;
        values.projectionLineTypeName = L"StraightLine";
        values.cutLineColor = row->cutColor;
        values.cutLineWidth = row->cutWidth;
        values.cutLineTypeName = L"StraightLine";
    }
    return values;
}

OwnerPtr<IGraphicsStyleData> ThemeManager::GetGStyleData(EnThemeDefaultGraphics value)
{
    OwnerPtr<GraphicsStyleData> data;
    // FindRow is asked again here because GetThemeValues answers an unknown kind with defaults,
    // which a caller could not tell from a real style.
    if (FindRow(value) && failures.missingData.count(value) == 0)
        data = MakeOwner<GraphicsStyleData>(GetThemeValues(value));
    // Failed requests are recorded too: a wall listed in missingData adds the entry {wall, 0}.
    // This must come before the return, while data still holds the object whose serial number is
    // read.
    fetches.push_back({value, data ? data->GetSerialNumber() : 0});
    return data;
}

// Leaves noInstance alone; the reset registrar clears that by replacing the whole failures object.
void ThemeManager::Reset()
{
    failures.missingData.clear();
    fetches.clear();
}
} // namespace vela
