// An external object that is only a placement: the plainest thing a generic element can carry and move.
#include "VelaModel/PlacedExternalObject.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
const ExternalObjectKindRegistrar kind("vela::PlacedExternalObject",
                                       [] { return OwnerPtr<ExternalObject>(new PlacedExternalObject()); });
} // namespace

PlacedExternalObject::~PlacedExternalObject() = default;

std::string PlacedExternalObject::GetKind() const
{
    return "vela::PlacedExternalObject";
}

void PlacedExternalObject::SaveFields(nlohmann::json& out) const
{
    out["placement"] = storage::Matrix(placement);
}

void PlacedExternalObject::LoadFields(const nlohmann::json& in)
{
    placement = storage::Matrix(storage::Field(in, "placement"));
}

bool PlacedExternalObject::Transform(const Matrix4d& matrix)
{
    const Matrix4d moved = matrix * placement;
    if (!moved.IsFinite())
        return false;
    placement = moved;
    return true;
}
} // namespace vela
