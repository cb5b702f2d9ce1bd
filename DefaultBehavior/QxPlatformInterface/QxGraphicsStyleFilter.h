// The product's category rules: object-style groups, category queries, uid trees and default styles.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaModel/ICategoryAndGraphicsStyleFilter.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vela
{
class IUidTree;
}

class QX_PLATFORM_INTERFACE_API QxGraphicsStyleFilter : public vela::ICategoryAndGraphicsStyleFilter
{
public:
    QxGraphicsStyleFilter();
    QxGraphicsStyleFilter(const QxGraphicsStyleFilter&) = delete;
    QxGraphicsStyleFilter& operator=(const QxGraphicsStyleFilter&) = delete;
    ~QxGraphicsStyleFilter() override;

    /// True; the library is not touched.
    bool InitializeBuiltInCategoriesForProject(vela::ICategoryLibrary* library) const override;
    /// Builds the project category tree and the missing default styles and materials of a project document.
    bool
    InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(vela::IDocument* document) const override;
    /// True; the library is not touched.
    bool InitializeBuiltInCategoriesForFamily(vela::ICategoryLibrary* library) const override;
    /// The project initialisation, then the family category tree.
    bool
    InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(vela::IDocument* document) const override;
    std::vector<vela::UniIdentity> GetCategoriesForObjectStyleSetting(const vela::IDocument* document) const override;
    std::wstring GetObjectStyleSettingGroupForCategory(const vela::UniIdentity& category, bool flag) const override;
    std::vector<std::wstring> GetAllObjectStyleSettingGroups(bool flag) const override;
    vela::UniIdentity GetVisibiltyFilterGroupRelatedCategory(const std::wstring& groupName) const override;
    bool ShowImportedCategoryGroupForObjectStyleSetting() const override;
    std::vector<vela::UniIdentity>
    GetInternalCategoriesForObjectStyleSetting(const vela::IDocument* document) const override;
    std::vector<vela::UniIdentity> GetCategoriesForVisibilityFilter(const vela::IDocument* document) const override;
    std::wstring GetVisibilityFilterGroupForCategory(const vela::UniIdentity& category) const override;
    std::vector<std::wstring> GetAllVisibilityFilterGroups() const override;
    std::vector<std::pair<vela::UniIdentity, bool>> GetCategoriesForSelectionFilter(const vela::IDocument* document,
                                                                                    bool flag) const override;
    bool IsCuttableCategoryByPlanViewCutPlane(const vela::UniIdentity& category) const override;

    /// Group-list edits act on the list shared by every filter object.
    bool AddGroup(std::wstring groupName);
    bool InsertGroupBefore(std::wstring groupName, const std::wstring& beforeGroupName);
    bool RemoveGroup(const std::wstring& groupName);
    /// Category edits act on this object only.
    bool AddCategory(std::wstring groupName, const vela::UniIdentity& category);
    bool AddCategoryUid(const vela::UniIdentity& category, const vela::UniIdentity& groupMember);
    bool InsertCategoryAfter(std::wstring groupName, const vela::UniIdentity& category,
                             const vela::UniIdentity& afterCategory);
    bool DelCategoryUid(const vela::UniIdentity& category);
    const std::vector<vela::UniIdentity>& GetCategories() const;
    const std::map<vela::UniIdentity, std::wstring>& GetCategoryToGroupNameMap() const;

private:
    void InitCategaryUidTreeForProject(vela::IDocument* document) const;
    void InitCategaryUidTreeForFamily(vela::IDocument* document) const;
    void RemoveUnmatchedCategoriesFromUidTree(vela::IUidTree* uidTree) const;
    void AppendCategory(const vela::UniIdentity& category);

    std::vector<vela::UniIdentity> categories;
    std::unordered_map<vela::UniIdentity, std::size_t> entriesOfCategory; // how many entries of categories hold it
    std::set<vela::UniIdentity> categorySet;
    std::map<vela::UniIdentity, std::wstring> categoryToGroupNameMap;
};
