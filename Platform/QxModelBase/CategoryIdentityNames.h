// Names of the category constants, so that tests and the host can print names instead of GUIDs.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <optional>
#include <string>
#include <vector>

namespace qx
{
struct VELA_API CategoryIdentityEntry
{
    const vela::UniIdentity* identity;
    const wchar_t* name;      ///< the constant's name, such as "BICU_STRUCTURE_WALL"
    const wchar_t* className; ///< "vela::BuiltInCategoryUniIdentities" or "qx::QuarrixCategoryUniIdentities"
};

class VELA_API CategoryIdentityNames
{
public:
    /// Every known constant, platform constants first.
    static const std::vector<CategoryIdentityEntry>& All();
    /// The constant's name, or the GUID string for an identity that no constant names.
    static std::wstring NameOf(const vela::UniIdentity& identity);
    static std::optional<vela::UniIdentity> Find(const std::wstring& name);
};
} // namespace qx
