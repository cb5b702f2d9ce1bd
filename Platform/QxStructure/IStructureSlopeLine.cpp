// Out-of-line destructor and the class type of the slope-line interface.
#include "QxStructure/IStructureSlopeLine.h"

namespace qx
{
IStructureSlopeLine::~IStructureSlopeLine() = default;

const std::string& IStructureSlopeLine::ClassType()
{
    static const std::string name("qx::IStructureSlopeLine");
    return name;
}
} // namespace qx
