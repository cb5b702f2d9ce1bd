// The category identities of the platform, defined from their list.
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace vela
{
#define CATEGORY_CONSTANT(name, data1, data2, data3, ...)                                                              \
    const vela::UniIdentity BuiltInCategoryUniIdentities::name{GUID{data1, data2, data3, {__VA_ARGS__}}};
#include "VelaModelInterface/BuiltInCategoryUniIdentities.def"
} // namespace vela
