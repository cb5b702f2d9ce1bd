// Reading the graphics nodes of an element's shape.
#pragma once

#include "VelaModelInterface/IGraphicsElementShape.h"

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API TarnGraphicsNodeUtils
{
public:
    /// A copy of the shape's B-rep body; empty for a null shape or one without a body.
    static vela::OwnerPtr<vela::IGraphicsBRepBody> GetGRepBody(const vela::IDocument* document,
                                                               const vela::IGraphicsElementShape* shape);
};
} // namespace qx
