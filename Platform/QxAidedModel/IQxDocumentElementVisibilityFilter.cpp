// The product's element-visibility filter with a list of categories and a list of linked files.
#include "QxAidedModel/IQxDocumentElementVisibilityFilter.h"

namespace qx
{
IQxDocumentElementVisibilityFilter::~IQxDocumentElementVisibilityFilter() = default;
VELA_DEFINE_QUERY_OBJECT(IQxDocumentElementVisibilityFilter, vela::IElementVisibilityFilter,
                         "qx::IQxDocumentElementVisibilityFilter")
} // namespace qx
