// Named constants that other modules of the product read from the library at run time.
#pragma once

#include "QxPlatformInterfaceExport.h"

namespace qx
{
class QxConstants
{
public:
    QX_PLATFORM_INTERFACE_API static const int INSTANCE_SIZE_NEED_TIPS; ///< an instance size that calls for a tip
    QX_PLATFORM_INTERFACE_API static const int PROGRESSBAR_MAX_VALUE;
    QX_PLATFORM_INTERFACE_API static const int PROGRESSBAR_MIN_VALUE;
    QX_PLATFORM_INTERFACE_API static const int RKD_PAGE_ITEM_COUNT; ///< items on one page of the component library
    QX_PLATFORM_INTERFACE_API static const double TINY_INSTANCE_LENGTH;

    QX_PLATFORM_INTERFACE_API QxConstants& operator=(const QxConstants& other);
    QX_PLATFORM_INTERFACE_API QxConstants& operator=(QxConstants&& other) noexcept;
};
} // namespace qx
