// Out-of-line destructors of the document managers' interfaces.
#include "VelaModelInterface/IElementVisibilityFilterManager.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

namespace vela
{
IGraphicsStyleManager::~IGraphicsStyleManager() = default;
IGraphicsMaterialManager::~IGraphicsMaterialManager() = default;
IElementVisibilityFilterManager::~IElementVisibilityFilterManager() = default;
} // namespace vela
