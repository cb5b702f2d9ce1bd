// Names of the category constants, so that tests and the host can print names instead of GUIDs.
#include "QxModelBase/CategoryIdentityNames.h"

#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <map>

namespace qx
{
// Builds one table from the two .def lists and answers lookups in both directions from it. All
// makes the table on its first call; NameOf searches a map derived from it, while Find walks the
// table itself. Entries point to the identity constants and do not copy them.
const std::vector<CategoryIdentityEntry>& CategoryIdentityNames::All()
{
    static const std::vector<CategoryIdentityEntry> entries = {
#define CATEGORY_CONSTANT(name, ...)                                                                                   \
    {&vela::BuiltInCategoryUniIdentities::name, L"" #name, L"vela::BuiltInCategoryUniIdentities"},
#include "VelaModelInterface/BuiltInCategoryUniIdentities.def"
#define CATEGORY_CONSTANT(name, ...)                                                                                   \
    {&qx::QuarrixCategoryUniIdentities::name, L"" #name, L"qx::QuarrixCategoryUniIdentities"},
#include "QxModelBase/QuarrixCategoryUniIdentities.def"
    };
    return entries;
}

std::wstring CategoryIdentityNames::NameOf(const vela::UniIdentity& identity)
{
    static const std::map<vela::UniIdentity, std::wstring> byIdentity = []
    {
        std::map<vela::UniIdentity, std::wstring> names;
        // emplace keeps the first name for an identity, so if two constants shared one, the name
        // listed earlier would win.
        for (const auto& entry : All())
            names.emplace(*entry.identity, entry.name);
        return names;
    }();
    const auto found = byIdentity.find(identity);
    return found == byIdentity.end() ? identity.GetGuidString() : found->second;
}

std::optional<vela::UniIdentity> CategoryIdentityNames::Find(const std::wstring& name)
{
    // The test below compares characters, not pointers, so the match is exact and case-sensitive.
    for (const auto& entry : All())
        if (name == entry.name)
            return *entry.identity;
    return std::nullopt;
}
} // namespace qx
