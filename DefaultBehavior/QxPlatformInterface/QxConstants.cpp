// Named constants that other modules of the product read from the library at run time.
#include "QxConstants.h"

namespace qx
{
const int QxConstants::INSTANCE_SIZE_NEED_TIPS = 4000;
const int QxConstants::PROGRESSBAR_MAX_VALUE = 100;
const int QxConstants::PROGRESSBAR_MIN_VALUE = 0;
const int QxConstants::RKD_PAGE_ITEM_COUNT = 15;
const double QxConstants::TINY_INSTANCE_LENGTH = 30.0;

QxConstants& QxConstants::operator=(const QxConstants&)
{
    return *this;
}
QxConstants& QxConstants::operator=(QxConstants&&) noexcept
{
    return *this;
}
} // namespace qx
