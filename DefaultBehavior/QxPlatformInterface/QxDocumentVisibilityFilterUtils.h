// The document display filter of a document: created, added, removed, and edited by category and linked file.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IElementVisibilityFilter.h"
#include "VelaModelInterface/UniIdentity.h"

#include <string>
#include <vector>

namespace vela
{
class IDocument;
}

namespace qx
{
/// Static functions only. Those that take a document and a filter name work on whatever filter the document's
/// manager holds under that name; only CreateDocumentFilter, and through it AddVisibilityFilter, is bound to
/// the display filter's name. Every failure raises a debug warning and answers false, an empty list or an
/// empty owner.
class QX_PLATFORM_INTERFACE_API QxDocumentVisibilityFilterUtils
{
public:
    QxDocumentVisibilityFilterUtils() = delete;

    /// A new display filter, in no document yet, for exactly the display filter's name; empty for any other.
    static vela::OwnerPtr<vela::IElementVisibilityFilter> CreateDocumentFilter(const std::wstring& filterName);
    /// "QxDocumentVisibilityFilterDisplayFilter"
    static std::wstring GetDocumentDisplayFilterName();
    /// The display filter's name alone, for every document, whether or not it holds the filter.
    static std::vector<std::wstring> GetDocumentSupportedFilters(const vela::IDocument* pDoc);
    /// True for a filter of any kind under the name.
    static bool IsVisibilityFilterExist(vela::IDocument* pDoc, const std::wstring& filterName);
    /// Refuses a name that the manager holds already; the filter held keeps its lists.
    static bool AddVisibilityFilter(vela::IDocument* pDoc, const std::wstring& filterName);
    /// True also when there is no filter of that name.
    static bool RemoveVisibilityFilter(vela::IDocument* pDoc, const std::wstring& filterName);

    /// The four editors answer true once the filter is reached, whatever the filter answers.
    static bool AddCategoryToFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                    const vela::UniIdentity& category);
    static bool RemoveCategoryFromFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                         const vela::UniIdentity& category);
    /// False, without a warning, for a filter that is absent or of another kind.
    static bool IsCategoryExistInFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                        const vela::UniIdentity& category);
    static bool AddFileToFilter(vela::IDocument* pDoc, const std::wstring& filterName, const std::wstring& fileName);
    static bool RemoveFileFromFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                     const std::wstring& fileName);
    static bool IsFileExistInFilter(vela::IDocument* pDoc, const std::wstring& filterName,
                                    const std::wstring& fileName);
};
} // namespace qx
