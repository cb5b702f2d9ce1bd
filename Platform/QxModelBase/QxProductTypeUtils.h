// Which kind of product is running.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace qx
{
class VELA_API QxProductTypeUtils
{
public:
    /// The setting SetInHouseType, else true when the environment variable QX_PRODUCT_TYPE is "inhouse".
    static bool IsInHouseType();
    static void SetInHouseType(bool inHouse);
    /// How many times IsInHouseType was asked since the last reset.
    static int GetQueryCount();
};
} // namespace qx
