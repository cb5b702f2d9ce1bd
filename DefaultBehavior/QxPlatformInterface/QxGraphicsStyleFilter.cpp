// QxGraphicsStyleFilter: its object-style groups, category edits and category queries.
#include "QxGraphicsStyleFilter.h"

#include "QxDebugWarning.h"
#include "QxGraphicsStyleFilterTables.h"
#include "QxObjectStyleGroupNames.h"
#include "QxAidedModel/QxAddinCategoryFilterManager.h"
#include "QxModelBase/QxProductTypeUtils.h"
#include "VelaModelInterface/IDocument.h"

#include <algorithm>
#include <cstring>

namespace
{
// The first entry with the category's GUID; the caller knows from the count that there is one.
std::vector<vela::UniIdentity>::iterator FindByGuid(std::vector<vela::UniIdentity>& list,
                                                    const vela::UniIdentity& category)
{
    // The search compares the GUID bytes alone. A miss would give end(), which can be neither
    // erased nor stepped past, so callers look in entriesOfCategory first.
    const GUID& guid = category.GetGuid();
    return std::find_if(list.begin(), list.end(),
                        [&guid](const vela::UniIdentity& entry)
                        { return std::memcmp(&entry.GetGuid(), &guid, sizeof(GUID)) == 0; });
}
} // namespace

// Fills this object's own list and group map from the constant tables. A category named in two
// groups would get two entries in the list but keep only the later group's name in the map.
QxGraphicsStyleFilter::QxGraphicsStyleFilter()
{
    for (const auto& group : qx::detail::BuiltInCategoryGroups())
        for (const vela::UniIdentity* category : group.categories)
        {
            categoryToGroupNameMap[*category] = *group.groupName;
            AppendCategory(*category);
        }
    for (const vela::UniIdentity* category : qx::detail::CategorySetEntries())
        categorySet.insert(*category);
}

QxGraphicsStyleFilter::~QxGraphicsStyleFilter() = default;

bool QxGraphicsStyleFilter::InitializeBuiltInCategoriesForProject(vela::ICategoryLibrary*) const
{
    return true;
}
bool QxGraphicsStyleFilter::InitializeBuiltInCategoriesForFamily(vela::ICategoryLibrary*) const
{
    return true;
}

std::vector<vela::UniIdentity>
QxGraphicsStyleFilter::GetCategoriesForObjectStyleSetting(const vela::IDocument* document) const
{
    // A null document and a family document both give an empty list, but only the null one raises
    // a warning.
    if (document == nullptr)
    {
        QX_DEBUG_WARN("QxGraphicsStyleFilter::GetCategoriesForObjectStyleSetting", L"pDoc为空");
        return {};
    }
    if (document->IsFamilyDocument())
        return {};
    return categories;
}

std::wstring QxGraphicsStyleFilter::GetObjectStyleSettingGroupForCategory(const vela::UniIdentity& category, bool) const
{
    // Uses find, as operator[] would add an empty group name for a category that is merely asked
    // about.
    const auto found = categoryToGroupNameMap.find(category);
    return found == categoryToGroupNameMap.end() ? std::wstring() : found->second;
}

std::vector<std::wstring> QxGraphicsStyleFilter::GetAllObjectStyleSettingGroups(bool) const
{
    // Returns a copy of the shared group list. A group name given to AddCategory shows up here
    // only if AddGroup or InsertGroupBefore has put it there.
    return qx::ObjectStyleSettingGroupNames;
}

vela::UniIdentity QxGraphicsStyleFilter::GetVisibiltyFilterGroupRelatedCategory(const std::wstring&) const
{
    return vela::UniIdentity();
}

bool QxGraphicsStyleFilter::ShowImportedCategoryGroupForObjectStyleSetting() const
{
    return true;
}

std::vector<vela::UniIdentity>
QxGraphicsStyleFilter::GetInternalCategoriesForObjectStyleSetting(const vela::IDocument*) const
{
    std::vector<vela::UniIdentity> internal;
    if (!qx::QxProductTypeUtils::IsInHouseType())
        return internal;
    for (const vela::UniIdentity* category : qx::detail::InternalCategories())
        internal.push_back(*category);
    return internal;
}

std::vector<vela::UniIdentity> QxGraphicsStyleFilter::GetCategoriesForVisibilityFilter(const vela::IDocument*) const
{
    return {};
}

std::wstring QxGraphicsStyleFilter::GetVisibilityFilterGroupForCategory(const vela::UniIdentity&) const
{
    return std::wstring();
}

std::vector<std::wstring> QxGraphicsStyleFilter::GetAllVisibilityFilterGroups() const
{
    return {};
}

std::vector<std::pair<vela::UniIdentity, bool>>
QxGraphicsStyleFilter::GetCategoriesForSelectionFilter(const vela::IDocument*, bool) const
{
    // Every listed category is paired with true, in list order and with repeats kept; the document
    // and the flag play no part.
    std::vector<std::pair<vela::UniIdentity, bool>> selectable;
    selectable.reserve(categories.size());
    for (const vela::UniIdentity& category : categories)
        selectable.emplace_back(category, true);
    return selectable;
}

bool QxGraphicsStyleFilter::IsCuttableCategoryByPlanViewCutPlane(const vela::UniIdentity& category) const
{
    // Built on the first call and shared by all filter objects from then on. The set drops the
    // repeats in the table, so each category is held once.
    static const std::set<vela::UniIdentity> cuttableCategories = []
    {
        std::set<vela::UniIdentity> built;
        for (const vela::UniIdentity* entry : qx::detail::CuttableCategoryEntries())
            built.insert(*entry);
        return built;
    }();
    // The built-in set decides first; the add-in manager is asked only about a category that the
    // set lacks.
    if (cuttableCategories.count(category) != 0)
        return true;
    return qx::QxAddinCategoryFilterManager::Get()->IsCuttableCategoryByPlanViewCutPlane(category);
}

bool QxGraphicsStyleFilter::AddGroup(std::wstring groupName)
{
    // No check is made for an equal name: adding one twice lists it twice, and RemoveGroup then
    // takes out only the first.
    qx::ObjectStyleSettingGroupNames.push_back(std::move(groupName));
    return true;
}

bool QxGraphicsStyleFilter::InsertGroupBefore(std::wstring groupName, const std::wstring& beforeGroupName)
{
    auto& groups = qx::ObjectStyleSettingGroupNames;
    // When beforeGroupName is not in the list, find gives end() and the new name goes last. With
    // groups A and B, inserting X before B gives A, X, B, and before C gives A, B, X.
    groups.insert(std::find(groups.begin(), groups.end(), beforeGroupName), std::move(groupName));
    return true;
}

bool QxGraphicsStyleFilter::RemoveGroup(const std::wstring& groupName)
{
    auto& groups = qx::ObjectStyleSettingGroupNames;
    const auto found = std::find(groups.begin(), groups.end(), groupName);
    // Erasing end() is undefined, hence the test; a name that is not there still counts as
    // success.
    if (found != groups.end())
        groups.erase(found);
    return true;
}

bool QxGraphicsStyleFilter::AddCategory(std::wstring groupName, const vela::UniIdentity& category)
{
    // A second call for the same category replaces its group name and also appends another entry,
    // so the list may hold a category more than once.
    categoryToGroupNameMap[category] = std::move(groupName);
    AppendCategory(category);
    return true;
}

bool QxGraphicsStyleFilter::AddCategoryUid(const vela::UniIdentity& category, const vela::UniIdentity& groupMember)
{
    const auto group = categoryToGroupNameMap.find(groupMember);
    // The only edit that can answer false: a groupMember without a group leaves the map, list and
    // counts as they were.
    if (group == categoryToGroupNameMap.end())
        return false;
    const std::wstring groupName = group->second;
    categoryToGroupNameMap[category] = groupName;
    AppendCategory(category);
    return true;
}

bool QxGraphicsStyleFilter::InsertCategoryAfter(std::wstring groupName, const vela::UniIdentity& category,
                                                const vela::UniIdentity& afterCategory)
{
    categoryToGroupNameMap[category] = std::move(groupName);
    // A reference category that the list lacks puts the new one at the end.
    if (entriesOfCategory.count(afterCategory) == 0)
    {
        AppendCategory(category);
        return true;
    }
    // The new entry goes behind the first entry of afterCategory: in A, B, A, inserting X after A
    // gives A, X, B, A.
    categories.insert(FindByGuid(categories, afterCategory) + 1, category);
    // The count must rise with each insertion, as DelCategoryUid relies on it to know whether the
    // list still has an entry to erase.
    ++entriesOfCategory[category];
    return true;
}

bool QxGraphicsStyleFilter::DelCategoryUid(const vela::UniIdentity& category)
{
    // The group name goes at once, while the list loses one entry per call. A category added twice
    // is still listed after one deletion, with an empty group name.
    categoryToGroupNameMap.erase(category);
    const auto held = entriesOfCategory.find(category);
    if (held == entriesOfCategory.end())
        return true;
    categories.erase(FindByGuid(categories, category));
    // A count of 2 drops to 1 and stays. A count of 1 drops to 0 and its key is erased, because
    // InsertCategoryAfter takes a present key to mean that the list holds the category.
    if (--held->second == 0)
        entriesOfCategory.erase(held);
    return true;
}

// Changes the list and its count together, so that each count equals the number of entries in the
// list.
void QxGraphicsStyleFilter::AppendCategory(const vela::UniIdentity& category)
{
    categories.push_back(category);
    ++entriesOfCategory[category];
}

// Hands out the live list, not a copy; a later category edit shows through the reference and may
// invalidate iterators taken from it.
const std::vector<vela::UniIdentity>& QxGraphicsStyleFilter::GetCategories() const
{
    return categories;
}

const std::map<vela::UniIdentity, std::wstring>& QxGraphicsStyleFilter::GetCategoryToGroupNameMap() const
{
    return categoryToGroupNameMap;
}
