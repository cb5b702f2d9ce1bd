// Reaches the private version comparison of qx::QxDocUtils from tests and fuzz targets.
#pragma once

#include "Support/PrivateAccess.h"
#include "Utils/QxDocUtils.h"

namespace qxtest
{
struct QxDocUtilsCompareVersion
{
    using type = bool (*)(const std::wstring&, const std::wstring&, bool&);
    friend type Get(QxDocUtilsCompareVersion);
};
template struct PrivateAccess<QxDocUtilsCompareVersion, &qx::QxDocUtils::CompareVersion>;
} // namespace qxtest

namespace qx
{
class QxDocUtilsTestAccess
{
public:
    static bool CompareVersion(const std::wstring& first, const std::wstring& second, bool& higher)
    {
        return Get(qxtest::QxDocUtilsCompareVersion{})(first, second, higher);
    }
};
} // namespace qx
