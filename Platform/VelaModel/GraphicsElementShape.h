// The platform's graphics shape of an element: zero or one owned B-rep body.
#pragma once

#include "VelaModelInterface/IGraphicsElementShape.h"

namespace vela
{
class VELA_API GraphicsElementShape : public IGraphicsElementShape
{
public:
    ~GraphicsElementShape() override;
    const IGraphicsBRepBody* GetBody() const override { return body.get(); }
    void SetBody(OwnerPtr<IGraphicsBRepBody> newBody) override { body = std::move(newBody); }

private:
    OwnerPtr<IGraphicsBRepBody> body;
};
} // namespace vela
