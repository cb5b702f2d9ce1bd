// The category identities of the platform: fixed GUIDs, the same on every build and machine.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
struct VELA_API BuiltInCategoryUniIdentities
{
#define CATEGORY_CONSTANT(name, ...) static const vela::UniIdentity name;
#include "VelaModelInterface/BuiltInCategoryUniIdentities.def"
};
} // namespace vela
