// A named filter that decides which elements of a document a view shows and lets the user edit.
#include "VelaModelInterface/IElementVisibilityFilter.h"

namespace vela
{
IElementVisibilityFilter::~IElementVisibilityFilter() = default;
VELA_DEFINE_QUERY_OBJECT(IElementVisibilityFilter, IDbObject, "vela::IElementVisibilityFilter")
IFilterSerializationBehavior::~IFilterSerializationBehavior() = default;
} // namespace vela
