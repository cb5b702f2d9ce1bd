// Queries of a document's elements that the product's modules share.
#pragma once

#include "VelaModelInterface/IElement.h"

#include <vector>

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API TarnDocUtils
{
public:
    /// The document's elements of the category, in the document's order and without null entries; empty
    /// for a null document.
    static std::vector<vela::IElement*> GetElementsByCategory(vela::IDocument* document,
                                                              const vela::UniIdentity& category);
};
} // namespace qx
