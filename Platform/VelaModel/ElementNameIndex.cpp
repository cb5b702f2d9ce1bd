// The names of a document's elements by category, and the lowest free number after a base name.
#include "VelaModel/ElementNameIndex.h"

namespace vela
{
namespace
{
/// The number that follows base in name, or 0 when name is not base followed by a decimal without leading zero.
int NumberAfter(const std::wstring& base, const std::wstring& name)
{
    if (name.size() <= base.size() || name.size() - base.size() > 9 || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] == L'0')
        return 0;
    int number = 0;
    for (std::size_t i = base.size(); i < name.size(); ++i)
    {
        if (name[i] < L'0' || name[i] > L'9')
            return 0;
        number = number * 10 + (name[i] - L'0');
    }
    return number;
}
} // namespace

void ElementNameIndex::Add(const UniIdentity& category, const std::wstring& name)
{
    ++byCategory[category].uses[name];
}

void ElementNameIndex::Remove(const UniIdentity& category, const std::wstring& name)
{
    const auto names = byCategory.find(category);
    if (names == byCategory.end())
        return;
    const auto use = names->second.uses.find(name);
    if (use == names->second.uses.end())
        return;
    if (--use->second > 0)
        return;
    names->second.uses.erase(use);
    for (auto& [base, candidate] : names->second.firstCandidate)
    {
        const int freed = NumberAfter(base, name);
        if (freed > 0 && freed < candidate)
            candidate = freed;
    }
}

bool ElementNameIndex::Contains(const UniIdentity& category, const std::wstring& name) const
{
    const auto names = byCategory.find(category);
    return names != byCategory.end() && names->second.uses.count(name) != 0;
}

int ElementNameIndex::LowestFreeNumber(const UniIdentity& category, const std::wstring& base)
{
    Names& names = byCategory[category];
    int& candidate = names.firstCandidate.emplace(base, 1).first->second;
    while (names.uses.count(base + std::to_wstring(candidate)) != 0)
        ++candidate;
    return candidate;
}
} // namespace vela
