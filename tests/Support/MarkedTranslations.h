// A translation table that marks each text it translates, to show which texts pass through the translator.
#pragma once

#include "VelaDevService/TranslatorManager.h"

#include <map>
#include <string>
#include <vector>

namespace qxtest
{
/// What the table installed by InstallMarkedTranslations gives for a text.
inline std::wstring Marked(const std::wstring& text)
{
    return L"«" + text + L"»";
}

/// Installs, in the library's domain, a translation of each text into Marked(text).
inline void InstallMarkedTranslations(const std::vector<const wchar_t*>& texts)
{
    std::map<std::wstring, std::wstring> table;
    for (const wchar_t* text : texts)
        table[text] = Marked(text);
    vela::TranslatorManager::Get()->InstallTable(L"QxPlatformInterface", table);
}
} // namespace qxtest
