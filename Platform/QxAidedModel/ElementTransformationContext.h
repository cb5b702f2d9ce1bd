// How an element is being moved: a translation.
#pragma once

#include "VelaMathInterface/Matrix4d.h"

namespace qx
{
class VELA_API ElementTransformationContext
{
public:
    explicit ElementTransformationContext(const vela::Vector3d& translation) : translation(translation) {}

    const vela::Vector3d& GetTranslation() const { return translation; }
    vela::Matrix4d GetMatrix() const { return vela::Matrix4d::Translation(translation); }

private:
    vela::Vector3d translation;
};
} // namespace qx
