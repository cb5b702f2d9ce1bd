// The product's rules for categories and their styles, as the platform asks for them.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <string>
#include <utility>
#include <vector>

namespace vela
{
// Abstract interface that leaves every rule about categories to a derived class. One group of
// methods sets up the built-in categories and their styles, with separate entry points for
// projects and families. The others answer queries for object style settings, visibility filters
// and selection filters, linking categories to groups by the group's name.
class ICategoryLibrary;
class IDocument;

class VELA_API ICategoryAndGraphicsStyleFilter
{
public:
    ICategoryAndGraphicsStyleFilter();
    virtual ~ICategoryAndGraphicsStyleFilter();

    // The const covers only the filter: the library is passed as non-const, so an implementation
    // can fill it and report the outcome through the bool.
    virtual bool InitializeBuiltInCategoriesForProject(ICategoryLibrary* library) const = 0;
    virtual bool InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(IDocument* document) const = 0;
    virtual bool InitializeBuiltInCategoriesForFamily(ICategoryLibrary* library) const = 0;
    virtual bool InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(IDocument* document) const = 0;
    virtual std::vector<UniIdentity> GetCategoriesForObjectStyleSetting(const IDocument* document) const = 0;
    virtual std::wstring GetObjectStyleSettingGroupForCategory(const UniIdentity& category, bool flag) const = 0;
    virtual std::vector<std::wstring> GetAllObjectStyleSettingGroups(bool flag) const = 0;
    // Goes from a group name to a single category, the opposite direction to
    // GetVisibilityFilterGroupForCategory.
    virtual UniIdentity GetVisibiltyFilterGroupRelatedCategory(const std::wstring& groupName) const = 0;
    virtual bool ShowImportedCategoryGroupForObjectStyleSetting() const = 0;
    virtual std::vector<UniIdentity> GetInternalCategoriesForObjectStyleSetting(const IDocument* document) const = 0;
    virtual std::vector<UniIdentity> GetCategoriesForVisibilityFilter(const IDocument* document) const = 0;
    virtual std::wstring GetVisibilityFilterGroupForCategory(const UniIdentity& category) const = 0;
    virtual std::vector<std::wstring> GetAllVisibilityFilterGroups() const = 0;
    // Each category comes paired with its own bool, and the vector type itself does not rule out
    // repeated categories.
    virtual std::vector<std::pair<UniIdentity, bool>> GetCategoriesForSelectionFilter(const IDocument* document,
                                                                                      bool flag) const = 0;
    virtual bool IsCuttableCategoryByPlanViewCutPlane(const UniIdentity& category) const = 0;
};
} // namespace vela
