// The document display filter: it hides the elements of its categories and of its linked files.
#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/ElementVisibilityFilterManager.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModel/JsonStorage.h"

#include <algorithm>

namespace qx
{
namespace
{
const char* const kKind = "qx::QxDocumentDisplayVisibilityFilter";

const vela::ElementVisibilityFilterKindRegistrar kind(kKind, []
                                                      { return vela::MakeOwner<QxDocumentDisplayVisibilityFilter>(); });

template <class T> bool Contains(const std::vector<T>& list, const T& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

template <class T> bool Add(std::vector<T>& list, const T& entry)
{
    if (Contains(list, entry))
        return false;
    list.push_back(entry);
    return true;
}

template <class T> bool Remove(std::vector<T>& list, const T& entry)
{
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found == list.end())
        return false;
    list.erase(found);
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
    if (Contains(categories, category))
        return false;
    return !(category == vela::BuiltInCategoryUniIdentities::BICU_LINK_DOCUMENT_ELEMENT &&
             Contains(files, information->GetName()));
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
    return Remove(categories, category);
}

bool QxDocumentDisplayVisibilityFilter::IsCategoryExist(const vela::UniIdentity& category) const
{
    return Contains(categories, category);
}

bool QxDocumentDisplayVisibilityFilter::AddFileToFilter(const std::wstring& fileName)
{
    return Add(files, fileName);
}

bool QxDocumentDisplayVisibilityFilter::RemoveFileFromFilter(const std::wstring& fileName)
{
    return Remove(files, fileName);
}

bool QxDocumentDisplayVisibilityFilter::IsFileExistInFilter(const std::wstring& fileName) const
{
    return Contains(files, fileName);
}

std::string QxDocumentDisplayVisibilityFilter::GetSerializationKind() const
{
    return kKind;
}

void QxDocumentDisplayVisibilityFilter::SaveFields(nlohmann::json& out) const
{
    nlohmann::json storedCategories = nlohmann::json::array();
    for (const auto& category : categories)
        storedCategories.push_back(vela::storage::Identity(category));
    nlohmann::json storedFiles = nlohmann::json::array();
    for (const auto& file : files)
        storedFiles.push_back(vela::storage::Text(file));
    out["categories"] = std::move(storedCategories);
    out["files"] = std::move(storedFiles);
}

void QxDocumentDisplayVisibilityFilter::LoadFields(const nlohmann::json& in)
{
    std::vector<vela::UniIdentity> loadedCategories;
    for (const auto& stored : in.at("categories"))
        loadedCategories.push_back(vela::storage::Identity(stored));
    std::vector<std::wstring> loadedFiles;
    for (const auto& stored : in.at("files"))
        loadedFiles.push_back(vela::storage::Text(stored));
    categories = std::move(loadedCategories);
    files = std::move(loadedFiles);
}
} // namespace qx
