// Finding and rebuilding the floor behind an instance.
#include "QxStructure/IStructureFloor.h"

#include "QxStructure/StructureFloor.h"

namespace qx
{
IStructureFloor::~IStructureFloor() = default;

IStructureFloor* IStructureFloor::Get(vela::IInstance* instance)
{
    return dynamic_cast<StructureFloor*>(instance);
}

IStructureFloor* IStructureFloor::Edit(const StructureProfileInstanceEditElementInput* input)
{
    return EditPlate<StructureFloor>(input);
}
} // namespace qx
