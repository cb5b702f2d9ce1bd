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

/// Replaces what follows base in name by the number in decimal.
void SetNumber(std::wstring& name, std::size_t baseSize, int number)
{
    wchar_t digits[12];
    wchar_t* first = digits + sizeof(digits) / sizeof(digits[0]);
    do
        *--first = static_cast<wchar_t>(L'0' + number % 10);
    while ((number /= 10) > 0);
    name.resize(baseSize);
    name.append(first, digits + sizeof(digits) / sizeof(digits[0]));
}
} // namespace

bool ElementNameIndex::Names::IsTakenByAnother(const std::wstring& name, const std::wstring& ownName) const
{
    const auto use = uses.find(name);
    return use != uses.end() && (use->second > 1 || name != ownName);
}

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

bool ElementNameIndex::IsTakenByAnother(const UniIdentity& category, const std::wstring& name,
                                        const std::wstring& ownName) const
{
    const auto names = byCategory.find(category);
    return names != byCategory.end() && names->second.IsTakenByAnother(name, ownName);
}

std::wstring ElementNameIndex::LowestFreeName(const UniIdentity& category, const std::wstring& base,
                                              const std::wstring& ownName)
{
    Names& names = byCategory[category];
    auto known = names.firstCandidate.find(base);
    if (known == names.firstCandidate.end())
        known = names.firstCandidate.emplace(base, 1).first;
    int& candidate = known->second;
    // The own number may lie below the first candidate: every number there is taken, if only by the element itself.
    const int own = NumberAfter(base, ownName);
    if (own > 0 && own < candidate && !names.IsTakenByAnother(ownName, ownName))
        return ownName;
    std::wstring name = base;
    for (;; ++candidate)
    {
        SetNumber(name, base.size(), candidate);
        if (!names.IsTakenByAnother(name, ownName))
            return name;
    }
}
} // namespace vela
