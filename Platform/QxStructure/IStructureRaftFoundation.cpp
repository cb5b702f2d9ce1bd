// Finding and rebuilding the raft foundation behind an instance.
#include "QxStructure/IStructureRaftFoundation.h"

#include "QxStructure/StructureRaftFoundation.h"

namespace qx
{
IStructureRaftFoundation::~IStructureRaftFoundation() = default;

IStructureRaftFoundation* IStructureRaftFoundation::Get(vela::IInstance* instance)
{
    return dynamic_cast<StructureRaftFoundation*>(instance);
}

IStructureRaftFoundation* IStructureRaftFoundation::Edit(const StructureProfileInstanceEditElementInput* input)
{
    return EditPlate<StructureRaftFoundation>(input);
}
} // namespace qx
