// An RGBA colour of four bytes.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <cstdint>

namespace vela
{
class VELA_API Color
{
public:
    constexpr Color() = default;
    // Leaving out the alpha gives 255, as in the named colours.
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}

    // Defined in Color.cpp, since Color is still incomplete here and cannot hold constexpr members
    // of its own type.
    static const Color Black;
    static const Color White;
    static const Color Gray;
    static const Color Red;
    static const Color Green;
    static const Color Blue;

    constexpr std::uint8_t R() const { return r; }
    constexpr std::uint8_t G() const { return g; }
    constexpr std::uint8_t B() const { return b; }
    constexpr std::uint8_t A() const { return a; }

    friend constexpr bool operator==(const Color& x, const Color& y)
    {
        // Alpha counts as well: two colours that differ only in it are unequal.
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

private:
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // With the zeros above, a default colour equals Color::Black.
    std::uint8_t a = 255;
};
} // namespace vela
