// The graphics of an element: zero or one B-rep body.
#pragma once

#include "VelaModelInterface/IGraphicsBRepBody.h"

namespace vela
{
class VELA_API IGraphicsElementShape
{
public:
    virtual ~IGraphicsElementShape();
    /// The body, or null when the shape has none.
    virtual const IGraphicsBRepBody* GetBody() const = 0;
    /// Replaces the body; an empty owner leaves the shape without one.
    virtual void SetBody(OwnerPtr<IGraphicsBRepBody> body) = 0;
};
} // namespace vela
