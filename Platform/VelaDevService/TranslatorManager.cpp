// The platform's translator: per-domain tables from source text to translation.
#include "VelaDevService/TranslatorManager.h"

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vela
{
namespace
{
// An unreadable table is told once, however often the tables are reloaded.
void LoadFromEnvironment(TranslatorManager& translator)
{
    // Being local to the function, the flag outlives ClearTables and is shared by first use and
    // every later reset.
    static bool told = false;
    const char* file = std::getenv("VELA_TRANSLATION_FILE");
    // An unset or empty variable skips the load. The load is tried before told is looked at, so
    // each reset reads the file again even after a failure was reported.
    if (file && *file && !translator.LoadTableFile(file) && !told)
    {
        told = true;
        std::fprintf(stderr,
                     "vela: cannot read the translation file '%s' (VELA_TRANSLATION_FILE); texts stay as written\n",
                     file);
    }
}

const testcontrol::ResetRegistrar reset(
    []
    {
        // On a first use Get has just loaded the file; clearing comes before the reload, or the
        // file's own entries would be lost with those from InstallTable.
        TranslatorManager* translator = TranslatorManager::Get();
        translator->ClearTables();
        translator->ClearRequestedKeys();
        LoadFromEnvironment(*translator);
    });
} // namespace

TranslatorManager* TranslatorManager::Get()
{
    static TranslatorManager* translator = []
    {
        static TranslatorManager instance;
        // Loads through instance, because calling Get here would re-enter the initialisation of
        // its own static.
        LoadFromEnvironment(instance);
        return &instance;
    }();
    return translator;
}

std::wstring TranslatorManager::Translate(const std::wstring& domain, const std::wstring& key)
{
    // Noted before the lookup, so keys without a translation are listed too, and repeated keys
    // each time.
    requestedKeys.push_back(key);
    const auto table = tables.find(domain);
    if (table == tables.end())
        return key;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? key : entry->second;
}

void TranslatorManager::InstallTable(const std::wstring& domain, std::map<std::wstring, std::wstring> table)
{
    // Replaces the domain's whole table, whereas LoadTableFile merges its entries into what is
    // there.
    tables[domain] = std::move(table);
}

bool TranslatorManager::LoadTableFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto first = line.find('\t');
        // Searches on only when a first tab exists; npos + 1 would wrap to 0 and search from the
        // start.
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        // For "ui<TAB>Open<TAB>Auf" first is 2 and second is 7, so the source is the 4 characters
        // from 3. Further tabs stay in the translation, and a later line for the same source wins.
        tables[StringUtil::FromUtf8(line.substr(0, first))]
              [StringUtil::FromUtf8(line.substr(first + 1, second - first - 1))] =
                  StringUtil::FromUtf8(line.substr(second + 1));
    }
    return true;
}
} // namespace vela
