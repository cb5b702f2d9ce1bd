// The platform's instance: an element placed by the matrix of its position behaviour.
#include "VelaModel/Instance.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
const ElementKindRegistrar kind("vela::Instance", [] { return OwnerPtr<Element>(new Instance()); });
} // namespace

Instance::~Instance() = default;

IElementPositionBehavior* Instance::GetPositionBehavior()
{
    return failures.noPositionBehavior ? nullptr : &positionBehavior;
}

const IElementPositionBehavior* Instance::GetPositionBehavior() const
{
    return failures.noPositionBehavior ? nullptr : &positionBehavior;
}

std::string Instance::GetKind() const
{
    return "vela::Instance";
}

void Instance::SaveFields(nlohmann::json& out) const
{
    out["transform"] = storage::Matrix(positionBehavior.GetTransformMatrix());
}

void Instance::LoadFields(const nlohmann::json& in)
{
    positionBehavior.SetTransformMatrix(storage::Matrix(in.at("transform")));
}
} // namespace vela
