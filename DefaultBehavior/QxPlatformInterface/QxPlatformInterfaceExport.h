// The library's export macro: everything without it stays inside the library.
#pragma once

#if defined(QX_PLATFORM_INTERFACE_BUILD)
#define QX_PLATFORM_INTERFACE_API __attribute__((visibility("default")))
#else
#define QX_PLATFORM_INTERFACE_API
#endif
