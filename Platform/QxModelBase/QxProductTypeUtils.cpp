// Which kind of product is running.
#include "QxModelBase/QxProductTypeUtils.h"

#include "VelaFoundation/TestControl.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace qx
{
namespace
{
// Answers whether the product runs as in-house: a value given to SetInHouseType wins, and without
// one the environment variable is read afresh on each query. The test reset drops both the setting
// and the query count.
std::optional<bool> setting;
int queries = 0;
const vela::testcontrol::ResetRegistrar reset(
    []
    {
        setting.reset();
        queries = 0;
    });
} // namespace

bool QxProductTypeUtils::IsInHouseType()
{
    ++queries;
    if (setting)
        return *setting;
    const char* type = std::getenv("QX_PRODUCT_TYPE");
    // An unset variable gives null, which strcmp must not receive; the comparison is
    // case-sensitive, so "InHouse" answers false.
    return type != nullptr && std::strcmp(type, "inhouse") == 0;
}

void QxProductTypeUtils::SetInHouseType(bool inHouse)
{
    setting = inHouse;
}
int QxProductTypeUtils::GetQueryCount()
{
    return queries;
}
} // namespace qx
