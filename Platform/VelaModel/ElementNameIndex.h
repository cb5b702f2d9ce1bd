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
    /// Base followed by the lowest n from 1 in decimal that is no name in the category; a name that only ownName's
    /// element holds counts as free, so that an element can keep its own number.
    std::wstring LowestFreeName(const UniIdentity& category, const std::wstring& base, const std::wstring& ownName);
    /// Whether an element other than the one named ownName holds the name.
    bool IsTakenByAnother(const UniIdentity& category, const std::wstring& name, const std::wstring& ownName) const;

private:
    struct Names
    {
        bool IsTakenByAnother(const std::wstring& name, const std::wstring& ownName) const;
        std::unordered_map<std::wstring, int> uses;
        /// Per base asked for: every number below it is taken, so a search starts there.
        std::map<std::wstring, int> firstCandidate;
    };
    std::unordered_map<UniIdentity, Names> byCategory;
};
} // namespace vela
