// Reading the graphics nodes of an element's shape.
#include "QxStructure/TarnGraphicsNodeUtils.h"

namespace qx
{
vela::OwnerPtr<vela::IGraphicsBRepBody> TarnGraphicsNodeUtils::GetGRepBody(const vela::IDocument*,
                                                                           const vela::IGraphicsElementShape* shape)
{
    const vela::IGraphicsBRepBody* body = shape ? shape->GetBody() : nullptr;
    return body ? body->Clone() : vela::OwnerPtr<vela::IGraphicsBRepBody>();
}
} // namespace qx
