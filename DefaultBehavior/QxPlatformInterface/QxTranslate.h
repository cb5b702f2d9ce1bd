// Translation of the library's user texts in its own translation domain.
#pragma once

#include "VelaDevService/TranslatorManager.h"

#include <string>

namespace qx::detail
{
inline const std::wstring& TranslationDomain()
{
    static const std::wstring domain(L"QxPlatformInterface");
    return domain;
}

/// The translation of a Chinese source text, which is its key.
inline std::wstring Translate(const std::wstring& sourceText)
{
    return vela::TranslatorManager::Get()->Translate(TranslationDomain(), sourceText);
}
} // namespace qx::detail
