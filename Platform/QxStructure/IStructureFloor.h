// A structural floor: the plate data behind an instance of the structural-floor category.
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
class VELA_API IStructureFloor
{
public:
    virtual ~IStructureFloor();

    /// The floor behind the instance, or null when the instance is none (or null).
    static IStructureFloor* Get(vela::IInstance* instance);
    /// Rebuilds the floor that input->elementId names from the input: profile from the model lines, slope from
    /// the slope line, placement at identity and a prism body. Null, changing nothing, when the input, its
    /// document or its model lines are missing (or hold a null line) or the id names no floor.
    static IStructureFloor* Edit(const StructureProfileInstanceEditElementInput* input);

    /// The id of the generic element that carries the floor's slope line; it may name nothing.
    virtual vela::ElementId GetSlopeLineId() const = 0;
    /// The ids of the generic elements whose curves outline the floor, in order.
    virtual const std::vector<vela::ElementId>& GetProfileCurveIds() const = 0;
};
} // namespace qx
