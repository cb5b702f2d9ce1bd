// The product's element-visibility filter with a list of categories and a list of linked files.
#pragma once

#include "VelaModelInterface/IElementVisibilityFilter.h"
#include "VelaModelInterface/UniIdentity.h"

#include <string>

namespace qx
{
/// Answers the checked cast to itself for every filter that implements it.
class VELA_API IQxDocumentElementVisibilityFilter : public vela::IElementVisibilityFilter
{
public:
    ~IQxDocumentElementVisibilityFilter() override;
    VELA_DECLARE_QUERY_OBJECT()

    GUID GetClassGuid() override = 0;
    vela::ISerializationBehavior* GetSerializationBehavior() const override = 0;
    vela::ICloneBehavior* GetCloneBehavior() const override = 0;
    std::wstring GetName() override = 0;
    bool IsElementVisible(const vela::IModelView* view, const vela::IElement* element) const override = 0;
    bool IsElementEditable(const vela::IModelView* view, const vela::IElement* element) const override = 0;
    void EnableFilter(bool enable) override = 0;
    bool IsFilterEnabled() const override = 0;
    std::wstring GetDisplayName() override = 0;

    virtual bool AddCategory(const vela::UniIdentity& category) = 0;
    virtual bool RemoveCategory(const vela::UniIdentity& category) = 0;
    virtual bool IsCategoryExist(const vela::UniIdentity& category) const = 0;
    virtual bool AddFileToFilter(const std::wstring& fileName) = 0;
    virtual bool RemoveFileFromFilter(const std::wstring& fileName) = 0;
    virtual bool IsFileExistInFilter(const std::wstring& fileName) const = 0;
};
} // namespace qx
