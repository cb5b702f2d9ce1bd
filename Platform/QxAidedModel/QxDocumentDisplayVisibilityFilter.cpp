// The document display filter: it hides the elements of its categories and of its linked files.
#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/ElementVisibilityFilterManager.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModel/JsonStorage.h"

#include <stdexcept>

namespace qx
{
namespace
{
// Decides whether an element is shown and editable from two duplicate-free lists, one of category
// identities and one of file names, plus an on/off flag. IsElementVisible reads them and
// IsElementEditable follows its answer. SaveFields and LoadFields carry the lists to and from
// JSON. One string names the kind in the registration, the checked cast, the class GUID and the
// stored form, so changing it changes them all.
const char* const kKind = "qx::QxDocumentDisplayVisibilityFilter";

const vela::ElementVisibilityFilterKindRegistrar kind(kKind, []
                                                      { return vela::MakeOwner<QxDocumentDisplayVisibilityFilter>(); });

// The filter never holds an entry twice, so a stored list that does is damaged.
template <class T> void LoadEntry(vela::IndexedList<T>& list, const T& entry, const nlohmann::json& stored)
{
    // PushBack answers false for an entry already held: of the stored files A, B, A the third is
    // reported as damaged.
    if (!list.PushBack(entry))
        vela::storage::Damaged(stored, "an entry stored twice");
}
} // namespace

QxDocumentDisplayVisibilityFilter::QxDocumentDisplayVisibilityFilter() = default;
QxDocumentDisplayVisibilityFilter::~QxDocumentDisplayVisibilityFilter() = default;
VELA_DEFINE_QUERY_OBJECT(QxDocumentDisplayVisibilityFilter, IQxDocumentElementVisibilityFilter, kKind)

GUID QxDocumentDisplayVisibilityFilter::GetClassGuid()
{
    static const GUID guid = vela::GuidUtils::FromName(kKind);
    return guid;
}

vela::ISerializationBehavior* QxDocumentDisplayVisibilityFilter::GetSerializationBehavior() const
{
    // The filter is its own serialization behavior, so the pointer is not the caller's to delete
    // and lasts as long as the filter. The cast is needed because this const method hands out a
    // non-const interface.
    return const_cast<QxDocumentDisplayVisibilityFilter*>(this);
}

vela::ICloneBehavior* QxDocumentDisplayVisibilityFilter::GetCloneBehavior() const
{
    return nullptr;
}
std::wstring QxDocumentDisplayVisibilityFilter::GetName()
{
    return L"QxDocumentVisibilityFilterDisplayFilter";
}

bool QxDocumentDisplayVisibilityFilter::IsElementVisible(const vela::IModelView*, const vela::IElement* element) const
{
    // Tested before the enabled flag, so a null element is invisible even when the filter is off.
    if (!element)
        return false;
    if (!enabled)
        return true;
    const vela::IElementBasicInformation* information = element->GetBasicInformation();
    // Without basic information there is no category or name to match, so nothing hides the
    // element.
    if (!information)
        return true;
    const vela::UniIdentity& category = information->GetCategoryUid();
    if (categories.Contains(category))
        return false;
    // The name counts only for link elements: with "A" in the file list, a link named "A" is
    // hidden but a wall named "A" is not, unless its category is listed.
    return !(category == vela::BuiltInCategoryUniIdentities::BICU_LINK_DOCUMENT_ELEMENT &&
             files.Contains(information->GetName()));
}

bool QxDocumentDisplayVisibilityFilter::IsElementEditable(const vela::IModelView* view,
                                                          const vela::IElement* element) const
{
    return IsElementVisible(view, element);
}

void QxDocumentDisplayVisibilityFilter::EnableFilter(bool enable)
{
    enabled = enable;
}
bool QxDocumentDisplayVisibilityFilter::IsFilterEnabled() const
{
    return enabled;
}
std::wstring QxDocumentDisplayVisibilityFilter::GetDisplayName()
{
    return L"文档显示过滤器";
}

bool QxDocumentDisplayVisibilityFilter::AddCategory(const vela::UniIdentity& category)
{
    return categories.PushBack(category);
}

bool QxDocumentDisplayVisibilityFilter::RemoveCategory(const vela::UniIdentity& category)
{
    return categories.Erase(category);
}

bool QxDocumentDisplayVisibilityFilter::IsCategoryExist(const vela::UniIdentity& category) const
{
    return categories.Contains(category);
}

bool QxDocumentDisplayVisibilityFilter::AddFileToFilter(const std::wstring& fileName)
{
    return files.PushBack(fileName);
}

bool QxDocumentDisplayVisibilityFilter::RemoveFileFromFilter(const std::wstring& fileName)
{
    return files.Erase(fileName);
}

bool QxDocumentDisplayVisibilityFilter::IsFileExistInFilter(const std::wstring& fileName) const
{
    return files.Contains(fileName);
}

std::string QxDocumentDisplayVisibilityFilter::GetSerializationKind() const
{
    return kKind;
}

void QxDocumentDisplayVisibilityFilter::SaveFields(nlohmann::json& out) const
{
    // Started as an array because a default JSON value is null; an empty list is thus stored as
    // [].
    nlohmann::json storedCategories = nlohmann::json::array();
    for (const auto& category : categories.Items())
        storedCategories.push_back(vela::storage::Identity(category));
    nlohmann::json storedFiles = nlohmann::json::array();
    for (const auto& file : files.Items())
        storedFiles.push_back(vela::storage::Text(file));
    out["categories"] = std::move(storedCategories);
    out["files"] = std::move(storedFiles);
}

void QxDocumentDisplayVisibilityFilter::LoadFields(const nlohmann::json& in)
{
    // Both lists are read into locals and moved in at the end, so an exception while reading
    // leaves the filter's present lists unchanged.
    vela::IndexedList<vela::UniIdentity> loadedCategories;
    for (const auto& stored : vela::storage::Array(vela::storage::Field(in, "categories")))
        LoadEntry(loadedCategories, vela::storage::Identity(stored), stored);
    vela::IndexedList<std::wstring> loadedFiles;
    for (const auto& stored : vela::storage::Array(vela::storage::Field(in, "files")))
        LoadEntry(loadedFiles, vela::storage::Text(stored), stored);
    categories = std::move(loadedCategories);
    files = std::move(loadedFiles);
}
} // namespace qx
