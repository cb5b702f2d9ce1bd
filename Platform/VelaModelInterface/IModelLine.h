// A straight model line: the segment a generic element of the model-line category carries.
#pragma once

#include "VelaMathInterface/Vector3d.h"

#include <string>

namespace vela
{
class VELA_API IModelLine
{
public:
    virtual ~IModelLine();
    static const std::string& ClassType();
    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;
};
} // namespace vela
