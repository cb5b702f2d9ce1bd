// Reaches the private version comparison of qx::QxDocUtils from tests and fuzz targets.
#pragma once

#include "Utils/QxDocUtils.h"

namespace qx
{
class QxDocUtilsTestAccess
{
public:
    static bool CompareVersion(const std::wstring& first, const std::wstring& second, bool& higher)
    {
        return QxDocUtils::CompareVersion(first, second, higher);
    }
};
} // namespace qx
