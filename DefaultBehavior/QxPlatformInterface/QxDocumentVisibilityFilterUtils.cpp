// The document display filter of a document: created, added, removed, and edited by category and linked file.
#include "QxDocumentVisibilityFilterUtils.h"

#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"
#include "QxDebugWarning.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElementVisibilityFilterManager.h"

namespace qx
{
namespace
{
// Manages the filters that a document's filter manager holds by name. Calls that need the manager
// get it from FilterManager, which warns under the caller's name; edits and queries by category or
// linked file then run as lambdas through EditFilter and QueryFilter, which find the product
// filter first. Nothing is cached here between calls, since the manager holds the filters. A
// filter must therefore have been added before an edit can succeed, whereas a query without one
// just answers false.
const wchar_t* const kDisplayFilterName = L"QxDocumentVisibilityFilterDisplayFilter";
// The default text for a missing manager; AddVisibilityFilter passes its own wording instead.
const wchar_t* const kNoManager = L"pVisibilityFiletrMgr文档为空";

/// The document's filter manager, or null after the warning for a null document or a missing manager.
vela::IElementVisibilityFilterManager* FilterManager(vela::IDocument* document, const char* function,
                                                     const wchar_t* noManagerMessage = kNoManager)
{
    if (!document)
    {
        // The warning carries the caller's function name but the line of this helper, because
        // QX_DEBUG_WARN takes the place where it stands.
        QX_DEBUG_WARN(function, L"pDoc为空");
        return nullptr;
    }
    vela::IElementVisibilityFilterManager* manager = document->GetElementVisibilityFilterManager();
    if (!manager)
        QX_DEBUG_WARN(function, noManagerMessage);
    return manager;
}

/// Runs the edit on the product filter held under the name; false after the warning for what was missing.
template <class Edit>
bool EditFilter(vela::IDocument* document, const std::wstring& filterName, const char* function, Edit edit)
{
    vela::IElementVisibilityFilterManager* manager = FilterManager(document, function);
    if (!manager)
        return false;
    vela::IElementVisibilityFilter* filter = manager->GetElementVisibilityFilter(filterName);
    if (!filter)
    {
        QX_DEBUG_WARN(function, L"pFilter文档为空");
        return false;
    }
    // Tested apart from the lookup, so that the warning tells a name not held from a filter of
    // another class.
    IQxDocumentElementVisibilityFilter* qxFilter = vela::quick_cast<IQxDocumentElementVisibilityFilter>(filter);
    if (!qxFilter)
    {
        QX_DEBUG_WARN(function, L"pQxFilter文档为空");
        return false;
    }
    // True tells the caller that the edit was run, not that it changed anything, as the edit's own
    // outcome is not looked at.
    edit(*qxFilter);
    return true;
}

/// The query's answer from the product filter held under the name; false when there is none.
template <class Query>
bool QueryFilter(vela::IDocument* document, const std::wstring& filterName, const char* function, Query query)
{
    vela::IElementVisibilityFilterManager* manager = FilterManager(document, function);
    if (!manager)
        return false;
    // Lookup and cast go together without a warning: no filter under the name, or one of another
    // class, gives the same false as a filter that lacks the item. Only a null document or a
    // missing manager warns.
    const IQxDocumentElementVisibilityFilter* qxFilter =
        vela::quick_cast<IQxDocumentElementVisibilityFilter>(manager->GetElementVisibilityFilter(filterName));
    return qxFilter && query(*qxFilter);
}
} // namespace

// The caller owns the new filter, which is not yet attached to a document; AddVisibilityFilter
// does that step. An unknown name gives null after a warning.
vela::OwnerPtr<vela::IElementVisibilityFilter>
QxDocumentVisibilityFilterUtils::CreateDocumentFilter(const std::wstring& filterName)
{
    // The match is exact, case included. Another filter needs its own branch here, without which
    // AddVisibilityFilter refuses the name, and an entry in GetDocumentSupportedFilters to be
    // listed.
    if (filterName == kDisplayFilterName)
        return vela::MakeOwner<QxDocumentDisplayVisibilityFilter>();
    QX_DEBUG_WARN("qx::QxDocumentVisibilityFilterUtils::CreateDocumentFilter",
                  L"未知的文档显示过滤器名，调用前请先实现过滤器！");
    return nullptr;
}

std::wstring QxDocumentVisibilityFilterUtils::GetDocumentDisplayFilterName()
{
    return kDisplayFilterName;
}

std::vector<std::wstring> QxDocumentVisibilityFilterUtils::GetDocumentSupportedFilters(const vela::IDocument* pDoc)
{
    if (!pDoc)
    {
        QX_DEBUG_WARN("qx::QxDocumentVisibilityFilterUtils::GetDocumentSupportedFilters", L"pDoc为空");
        return {};
    }
    // The list is the same for every non-null document and does not tell whether the filter has
    // been added; IsVisibilityFilterExist answers that.
    return {kDisplayFilterName};
}

bool QxDocumentVisibilityFilterUtils::IsVisibilityFilterExist(vela::IDocument* pDoc, const std::wstring& filterName)
{
    const vela::IElementVisibilityFilterManager* manager =
        FilterManager(pDoc, "qx::QxDocumentVisibilityFilterUtils::IsVisibilityFilterExist");
    // Whatever filter is held under the name counts, even one that is not a product filter, so
    // true here does not promise that an edit will succeed.
    return manager && manager->GetElementVisibilityFilter(filterName);
}

bool QxDocumentVisibilityFilterUtils::AddVisibilityFilter(vela::IDocument* pDoc, const std::wstring& filterName)
{
    const char* const function = "qx::QxDocumentVisibilityFilterUtils::AddVisibilityFilter";
    vela::IElementVisibilityFilterManager* manager = FilterManager(pDoc, function, L"pVisibilityFiletrMgr为空");
    if (!manager)
        return false;
    // A name already held is refused, so a second add returns false and the first filter keeps its
    // categories and files.
    if (manager->GetElementVisibilityFilter(filterName))
    {
        QX_DEBUG_WARN(function, L"opFilter为空");
        return false;
    }
    vela::OwnerPtr<vela::IElementVisibilityFilter> filter = CreateDocumentFilter(filterName);
    if (!filter)
    {
        QX_DEBUG_WARN(function, L"opFilter为空");
        return false;
    }
    // Ownership is handed over here, so the local pointer must not be used afterwards.
    if (!manager->AddElementVisibilityFilter(std::move(filter)))
    {
        QX_DEBUG_WARN(function, L"AddElementVisibilityFilter失败");
        return false;
    }
    return true;
}

bool QxDocumentVisibilityFilterUtils::RemoveVisibilityFilter(vela::IDocument* pDoc, const std::wstring& filterName)
{
    const char* const function = "qx::QxDocumentVisibilityFilterUtils::RemoveVisibilityFilter";
    vela::IElementVisibilityFilterManager* manager = FilterManager(pDoc, function);
    if (!manager)
        return false;
    // A filter that is already gone counts as removed: a second removal returns true without a
    // warning, and false is left for a missing document or manager and for a failed delete.
    if (!manager->GetElementVisibilityFilter(filterName))
        return true;
    if (!manager->DeleteElementVisibilityFilter(filterName))
    {
        QX_DEBUG_WARN(function, L"DeleteElementVisibilityFilter失败");
        return false;
    }
    return true;
}

bool QxDocumentVisibilityFilterUtils::AddCategoryToFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                          const vela::UniIdentity& category)
{
    // The lambda may capture by reference because EditFilter runs it before returning and keeps no
    // copy. The filter is not created on demand, so without an earlier add this warns and returns
    // false.
    return EditFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::AddCategoryToFilter",
                      [&](IQxDocumentElementVisibilityFilter& filter) { filter.AddCategory(category); });
}

bool QxDocumentVisibilityFilterUtils::RemoveCategoryFromFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                               const vela::UniIdentity& category)
{
    return EditFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::RemoveCategoryFromFilter",
                      [&](IQxDocumentElementVisibilityFilter& filter) { filter.RemoveCategory(category); });
}

bool QxDocumentVisibilityFilterUtils::IsCategoryExistInFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                              const vela::UniIdentity& category)
{
    // To tell an absent category from an absent filter, ask IsVisibilityFilterExist as well, since
    // both give false here.
    return QueryFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::IsCategoryExistInFilter",
                       [&](const IQxDocumentElementVisibilityFilter& filter)
                       { return filter.IsCategoryExist(category); });
}

bool QxDocumentVisibilityFilterUtils::AddFileToFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                      const std::wstring& fileName)
{
    // The file name is handed on as given, with no change of path or case here, so adding,
    // removing and asking should use the same spelling.
    return EditFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::AddFileToFilter",
                      [&](IQxDocumentElementVisibilityFilter& filter) { filter.AddFileToFilter(fileName); });
}

bool QxDocumentVisibilityFilterUtils::RemoveFileFromFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                           const std::wstring& fileName)
{
    return EditFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::RemoveFileFromFilter",
                      [&](IQxDocumentElementVisibilityFilter& filter) { filter.RemoveFileFromFilter(fileName); });
}

bool QxDocumentVisibilityFilterUtils::IsFileExistInFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                                          const std::wstring& fileName)
{
    return QueryFilter(pDoc, filterName, "qx::QxDocumentVisibilityFilterUtils::IsFileExistInFilter",
                       [&](const IQxDocumentElementVisibilityFilter& filter)
                       { return filter.IsFileExistInFilter(fileName); });
}
} // namespace qx
