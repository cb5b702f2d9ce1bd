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
    StructureRaftFoundation* raft = FindPlateToEdit<StructureRaftFoundation>(input);
    return raft && raft->EditFrom(*input) ? raft : nullptr;
}
} // namespace qx
