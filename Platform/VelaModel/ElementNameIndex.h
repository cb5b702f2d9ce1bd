// The names of a document's elements by category, and the lowest free number after a base name.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <map>
#include <string>
#include <unordered_map>

namespace vela
{
class VELA_API ElementNameIndex
{
public:
    void Add(const UniIdentity& category, const std::wstring& name);
    /// Removes one use of the name; a name the category does not hold is left alone.
    void Remove(const UniIdentity& category, const std::wstring& name);
    bool Contains(const UniIdentity& category, const std::wstring& name) const;
    /// The lowest n from 1 for which base followed by n in decimal is no name in the category.
    int LowestFreeNumber(const UniIdentity& category, const std::wstring& base);

private:
    struct Names
    {
        std::unordered_map<std::wstring, int> uses;
        /// Per base asked for: every number below it is taken, so a search starts there.
        std::map<std::wstring, int> firstCandidate;
    };
    std::map<UniIdentity, Names> byCategory;
};
} // namespace vela
