// The platform's named colours.
#include "VelaFoundation/Color.h"

namespace vela
{
const Color Color::Black{0, 0, 0};
const Color Color::White{255, 255, 255};
const Color Color::Gray{128, 128, 128};
const Color Color::Red{255, 0, 0};
const Color Color::Green{0, 255, 0};
const Color Color::Blue{0, 0, 255};
} // namespace vela
