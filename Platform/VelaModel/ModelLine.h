// The platform's model line: a segment that a generic element carries and its transformation moves.
#pragma once

#include "VelaModel/SegmentExternalObject.h"
#include "VelaModelInterface/IModelLine.h"

namespace vela
{
/// Stored as kind "vela::ModelLine".
class VELA_API ModelLine : public SegmentExternalObject<IModelLine>
{
public:
    using SegmentExternalObject::SegmentExternalObject;
    ~ModelLine() override;
    std::string GetKind() const override;
};
} // namespace vela
