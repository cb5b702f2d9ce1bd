// Queries of a document's elements that the product's modules share.
#include "QxModelBase/TarnDocUtils.h"

#include "VelaModelInterface/IDocument.h"

#include <algorithm>

namespace qx
{
std::vector<vela::IElement*> TarnDocUtils::GetElementsByCategory(vela::IDocument* document,
                                                                 const vela::UniIdentity& category)
{
    if (!document)
        return {};
    std::vector<vela::IElement*> elements = document->GetElementsByCategoryUid(category);
    elements.erase(std::remove(elements.begin(), elements.end(), nullptr), elements.end());
    return elements;
}
} // namespace qx
