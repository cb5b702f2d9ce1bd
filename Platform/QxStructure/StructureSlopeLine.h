// The structure module's slope line: a segment that a generic element carries and its transformation moves.
#pragma once

#include "QxStructure/IStructureSlopeLine.h"
#include "VelaModel/SegmentExternalObject.h"

namespace qx
{
/// Stored as kind "qx::StructureSlopeLine".
class VELA_API StructureSlopeLine : public vela::SegmentExternalObject<IStructureSlopeLine>
{
public:
    using SegmentExternalObject::SegmentExternalObject;
    ~StructureSlopeLine() override;
    std::string GetKind() const override;
};
} // namespace qx
