// A view of a document's model.
#include "VelaModelInterface/IModelView.h"

namespace vela
{
IModelView::~IModelView() = default;
} // namespace vela
