// The library's one way of raising a developer debug warning.
#pragma once

#include "VelaDevService/DebugMessageMgr.h"

#include <string>

namespace qx::detail
{
inline void ShowDebugWarn(const char* file, int line, const char* function, const std::wstring& message)
{
    vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(file, line, function, message, L"QxPlatformInterface",
                                                               L"2026-12-25");
}
} // namespace qx::detail

/// Raises a debug warning naming the qualified function, as in QX_DEBUG_WARN("qx::QxDocUtils::OpenDocument", L"...").
#define QX_DEBUG_WARN(function, message) ::qx::detail::ShowDebugWarn(__FILE__, __LINE__, function, message)
