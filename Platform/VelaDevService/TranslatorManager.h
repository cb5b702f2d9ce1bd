// The platform's translator: per-domain tables from source text to translation.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <map>
#include <string>
#include <vector>

namespace vela
{
class VELA_API TranslatorManager
{
public:
    /// The translator. On first use it reads the table file named by VELA_TRANSLATION_FILE, if set:
    /// UTF-8 lines "domain<TAB>source<TAB>translation"; a file that cannot be read is told once on standard error.
    static TranslatorManager* Get();

    /// The translation of the key in the domain, or the key itself when there is none.
    std::wstring Translate(const std::wstring& domain, const std::wstring& key);

    void InstallTable(const std::wstring& domain, std::map<std::wstring, std::wstring> table);
    void ClearTables() { tables.clear(); }
    /// Reads a table file as described for Get; false when it is not a regular file or cannot be read.
    bool LoadTableFile(const std::string& path);

    /// Keys asked for since the last reset, in order.
    const std::vector<std::wstring>& GetRequestedKeys() const { return requestedKeys; }
    void ClearRequestedKeys() { requestedKeys.clear(); }

private:
    std::map<std::wstring, std::map<std::wstring, std::wstring>> tables;
    std::vector<std::wstring> requestedKeys;
};
} // namespace vela
