// The document display filter: it hides the elements of its categories and of its linked files.
#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/ElementVisibilityFilterManager.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/JsonStorage.h"

namespace qx
{
namespace
{
const char* const kKind = "qx::QxDocumentDisplayVisibilityFilter";

const vela::ElementVisibilityFilterKindRegistrar
    kind(kKind, [] { return vela::OwnerPtr<vela::IElementVisibilityFilter>(new QxDocumentDisplayVisibilityFilter()); });

template <class T> bool Add(vela::IndexedList<T>& list, const T& entry)
{
    if (list.Contains(entry))
        return false;
    list.PushBack(entry);
    return true;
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
    if (!element)
        return false;
    if (!enabled)
        return true;
    const vela::IElementBasicInformation* information = element->GetBasicInformation();
    if (!information)
        return true;
    const vela::UniIdentity& category = information->GetCategoryUid();
    if (categories.Contains(category))
        return false;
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
    return Add(categories, category);
}

bool QxDocumentDisplayVisibilityFilter::RemoveCategory(const vela::UniIdentity& category)
{
    return categories.EraseFirst(category);
}

bool QxDocumentDisplayVisibilityFilter::IsCategoryExist(const vela::UniIdentity& category) const
{
    return categories.Contains(category);
}

bool QxDocumentDisplayVisibilityFilter::AddFileToFilter(const std::wstring& fileName)
{
    return Add(files, fileName);
}

bool QxDocumentDisplayVisibilityFilter::RemoveFileFromFilter(const std::wstring& fileName)
{
    return files.EraseFirst(fileName);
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
    vela::IndexedList<vela::UniIdentity> loadedCategories;
    for (const auto& stored : in.at("categories"))
        loadedCategories.PushBack(vela::storage::Identity(stored));
    vela::IndexedList<std::wstring> loadedFiles;
    for (const auto& stored : in.at("files"))
        loadedFiles.PushBack(vela::storage::Text(stored));
    categories = std::move(loadedCategories);
    files = std::move(loadedFiles);
}
} // namespace qx
