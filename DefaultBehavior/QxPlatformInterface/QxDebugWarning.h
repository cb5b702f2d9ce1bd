// The library's one way of raising a developer debug warning.
#pragma once

#include "VelaDevService/DebugMessageMgr.h"

#include <string>

namespace qx::detail
{
/// Where a check stands in the source; QX_HERE takes it at the check site.
struct SourceLine
{
    const char* file;
    int line;
};

inline void ShowDebugWarn(const SourceLine& where, const char* function, const std::wstring& message)
{
    vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(where.file, where.line, function, message,
                                                               L"QxPlatformInterface", L"2026-12-25");
}

/// Raises the warnings of one function, also from code that it shares with others and hands its checks to. A check
/// of the function's own file gives its own place, as in warn(QX_HERE, L"..."); a check of the shared code names
/// the function's file at the place where the function handed its checks over, as in warn(L"...").
class DebugWarner
{
public:
    DebugWarner(const char* function, const SourceLine& handedOver) : function(function), handedOver(handedOver) {}
    void operator()(const SourceLine& where, const std::wstring& message) const
    {
        ShowDebugWarn(where, function, message);
    }
    void operator()(const std::wstring& message) const { ShowDebugWarn(handedOver, function, message); }

private:
    const char* function;
    SourceLine handedOver;
};
} // namespace qx::detail

#define QX_HERE (::qx::detail::SourceLine{__FILE__, __LINE__})

/// Raises a debug warning naming the qualified function, as in QX_DEBUG_WARN("qx::QxDocUtils::OpenDocument", L"...").
#define QX_DEBUG_WARN(function, message) ::qx::detail::ShowDebugWarn(QX_HERE, function, message)
