// A raft foundation: the plate data behind an instance of the structural-foundation category.
#pragma once

#include "QxStructure/StructureProfileInstanceEditElementInput.h"
#include "VelaFoundation/VelaExport.h"

#include <vector>

namespace vela
{
class IInstance;
}

namespace qx
{
class VELA_API IStructureRaftFoundation
{
public:
    virtual ~IStructureRaftFoundation();

    /// The raft foundation behind the instance, or null when the instance is none (or null).
    static IStructureRaftFoundation* Get(vela::IInstance* instance);
    /// Rebuilds the raft foundation that input->elementId names from the input's model lines, with its
    /// placement at identity and a prism body; the slope line is not looked at. Null, changing nothing, when
    /// the input, its document or its model lines are missing (or hold a null line) or the id names no raft.
    static IStructureRaftFoundation* Edit(const StructureProfileInstanceEditElementInput* input);

    /// The ids of the generic elements whose curves outline the raft, in order.
    virtual const std::vector<vela::ElementId>& GetProfileCurveIds() const = 0;
};
} // namespace qx
