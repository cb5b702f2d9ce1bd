// The category identities of the product: fixed GUIDs, the same on every build and machine.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

namespace qx
{
struct VELA_API QuarrixCategoryUniIdentities
{
#define CATEGORY_CONSTANT(name, ...) static const vela::UniIdentity name;
#include "QxModelBase/QuarrixCategoryUniIdentities.def"
};
} // namespace qx
