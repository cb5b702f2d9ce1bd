// A solid body of an element's graphics: a profile in the body's XY plane extruded along its Z axis.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaMathInterface/Matrix4d.h"

#include <vector>

namespace vela
{
/// A box is the prism of a rectangle with a corner at the origin.
class VELA_API IGraphicsBRepBody
{
public:
    virtual ~IGraphicsBRepBody();
    /// The profile's corners in the body's own coordinates (Z is 0), in order.
    virtual const std::vector<Vector3d>& GetProfile() const = 0;
    virtual double GetHeight() const = 0;
    /// From the body's own coordinates to the document's.
    virtual const Matrix4d& GetTransform() const = 0;
    virtual OwnerPtr<IGraphicsBRepBody> Clone() const = 0;
};
} // namespace vela
