// The document display filter: it hides the elements of its categories and of its linked files.
#pragma once

#include "QxAidedModel/IQxDocumentElementVisibilityFilter.h"
#include "VelaFoundation/IndexedList.h"

#include <vector>

namespace qx
{
/// Held under the name "QxDocumentVisibilityFilterDisplayFilter"; it starts enabled with both lists empty.
///
/// While it is enabled, an element is hidden when its category is in the category list, or when it is a link
/// element (category BICU_LINK_DOCUMENT_ELEMENT: a linked file appears in the document through its link element,
/// which bears the file's name) whose name is in the file list. File names are compared exactly. A hidden
/// element, and a null one, is neither visible nor editable; every other element is both, in every view. A
/// disabled filter hides nothing.
///
/// Both lists keep the order of adding. Adding an entry held already, or removing one not held, answers false
/// and changes nothing. The lists GetCategories and GetFiles give are valid until the filter next changes.
class VELA_API QxDocumentDisplayVisibilityFilter : public IQxDocumentElementVisibilityFilter,
                                                   public vela::IFilterSerializationBehavior
{
public:
    QxDocumentDisplayVisibilityFilter();
    ~QxDocumentDisplayVisibilityFilter() override;
    VELA_DECLARE_QUERY_OBJECT()

    GUID GetClassGuid() override;
    vela::ISerializationBehavior* GetSerializationBehavior() const override;
    /// Null: the filter is not copied.
    vela::ICloneBehavior* GetCloneBehavior() const override;
    std::wstring GetName() override;
    bool IsElementVisible(const vela::IModelView* view, const vela::IElement* element) const override;
    bool IsElementEditable(const vela::IModelView* view, const vela::IElement* element) const override;
    void EnableFilter(bool enable) override;
    bool IsFilterEnabled() const override;
    std::wstring GetDisplayName() override;

    bool AddCategory(const vela::UniIdentity& category) override;
    bool RemoveCategory(const vela::UniIdentity& category) override;
    bool IsCategoryExist(const vela::UniIdentity& category) const override;
    bool AddFileToFilter(const std::wstring& fileName) override;
    bool RemoveFileFromFilter(const std::wstring& fileName) override;
    bool IsFileExistInFilter(const std::wstring& fileName) const override;

    const std::vector<vela::UniIdentity>& GetCategories() const { return categories.Items(); }
    const std::vector<std::wstring>& GetFiles() const { return files.Items(); }

    std::string GetSerializationKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

private:
    vela::IndexedList<vela::UniIdentity> categories;
    vela::IndexedList<std::wstring> files;
    bool enabled = true;
};
} // namespace qx
