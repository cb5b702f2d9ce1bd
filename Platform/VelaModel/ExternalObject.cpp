// Base of the platform's external objects: a stored kind that a transformation moves.
#include "VelaModel/ExternalObject.h"

#include <map>

namespace vela
{
namespace
{
std::map<std::string, ExternalObjectKinds::Factory>& Factories()
{
    static std::map<std::string, ExternalObjectKinds::Factory> factories;
    return factories;
}
} // namespace

ExternalObject::~ExternalObject() = default;
VELA_DEFINE_QUERY_OBJECT(ExternalObject, IExternalObject, "vela::ExternalObject")

void ExternalObjectKinds::Register(const std::string& kind, Factory factory)
{
    Factories()[kind] = std::move(factory);
}

OwnerPtr<ExternalObject> ExternalObjectKinds::Create(const std::string& kind)
{
    const auto found = Factories().find(kind);
    return found == Factories().end() ? OwnerPtr<ExternalObject>() : found->second();
}
} // namespace vela
