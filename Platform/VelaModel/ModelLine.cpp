// The platform's model line: a segment that a generic element carries and its transformation moves.
#include "VelaModel/ModelLine.h"

namespace vela
{
namespace
{
const ExternalObjectKindRegistrar kind("vela::ModelLine", [] { return OwnerPtr<ExternalObject>(new ModelLine()); });
} // namespace

ModelLine::~ModelLine() = default;

std::string ModelLine::GetKind() const
{
    return "vela::ModelLine";
}
} // namespace vela
