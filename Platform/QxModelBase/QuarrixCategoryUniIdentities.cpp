// The category identities of the product, defined from their list.
#include "QxModelBase/QuarrixCategoryUniIdentities.h"

namespace qx
{
#define CATEGORY_CONSTANT(name, data1, data2, data3, ...)                                                              \
    const vela::UniIdentity QuarrixCategoryUniIdentities::name{GUID{data1, data2, data3, {__VA_ARGS__}}};
#include "QxModelBase/QuarrixCategoryUniIdentities.def"
} // namespace qx
