// A floor's slope line: the segment along which a structural floor falls.
#pragma once

#include "VelaMathInterface/Vector3d.h"

#include <string>

namespace qx
{
class VELA_API IStructureSlopeLine
{
public:
    virtual ~IStructureSlopeLine();
    static const std::string& ClassType();
    virtual vela::Vector3d GetStartPoint() const = 0;
    virtual vela::Vector3d GetEndPoint() const = 0;
};
} // namespace qx
