// The platform's instance: an element placed by the matrix of its position behaviour.
#include "VelaModel/Instance.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
// Gives access to an instance's components and stores its fields as JSON. The registrar pairs the
// kind name with a factory for a default instance, whose fields LoadFields can then fill. Each
// component getter returns null while its switch in failures is set, but saving and loading use
// the members directly and ignore the switches.
const ElementKindRegistrar kind("vela::Instance", [] { return OwnerPtr<Element>(new Instance()); });
} // namespace

Instance::Instance(const UniIdentity& category, const std::wstring& name) : ElementWith(category, name) {}

Instance::~Instance() = default;

IElementPositionBehavior* Instance::GetPositionBehavior()
{
    // Callers need a null check; the object itself stays intact behind the switch.
    return failures.noPositionBehavior ? nullptr : &positionBehavior;
}

const IElementPositionBehavior* Instance::GetPositionBehavior() const
{
    return failures.noPositionBehavior ? nullptr : &positionBehavior;
}

IElementExternalDataComponent* Instance::GetExternalDataComponent()
{
    return failures.noExternalDataComponent ? nullptr : &externalData;
}

const IElementExternalDataComponent* Instance::GetExternalDataComponent() const
{
    return failures.noExternalDataComponent ? nullptr : &externalData;
}

ElementGeometryRelationComponent* Instance::GetGeometryRelationComponent()
{
    return failures.noGeometryRelationComponent ? nullptr : &geometry;
}

const ElementGeometryRelationComponent* Instance::GetGeometryRelationComponent() const
{
    return failures.noGeometryRelationComponent ? nullptr : &geometry;
}

std::string Instance::GetKind() const
{
    // Must stay equal to the string registered above, which is tied to the factory.
    return "vela::Instance";
}

void Instance::SaveFields(nlohmann::json& out) const
{
    out["transform"] = storage::Matrix(positionBehavior.GetTransformMatrix());
    out["type"] = storage::Id(typeId);
    out["host"] = storage::Id(hostId);
    // Indexing with a new key inserts a null value, which the component then fills in place.
    externalData.Save(out["externalData"]);
    geometry.Save(out["geometry"]);
}

void Instance::LoadFields(const nlohmann::json& in)
{
    using storage::Field;
    positionBehavior.SetTransformMatrix(storage::Matrix(Field(in, "transform")));
    // StrictId takes any signed 64-bit integer, so -5 loads here although storage::Id would refuse
    // it, while 1.0 throws.
    typeId = storage::StrictId(Field(in, "type"));
    hostId = storage::StrictId(Field(in, "host"));
    externalData.Load(Field(in, "externalData"));
    geometry.Load(Field(in, "geometry"));
}
} // namespace vela
