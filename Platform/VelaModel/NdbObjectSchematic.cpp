// The base of objects stored by kind name inside elements, and the factories of the kinds.
#include "VelaModel/NdbObjectSchematic.h"

#include <map>

namespace vela
{
namespace
{
std::map<std::string, NdbObjectKinds::Factory>& Factories()
{
    static std::map<std::string, NdbObjectKinds::Factory> factories;
    return factories;
}
} // namespace

NdbObjectSchematic::~NdbObjectSchematic() = default;

void NdbObjectKinds::Register(const std::string& kind, Factory factory)
{
    Factories()[kind] = std::move(factory);
}

OwnerPtr<NdbObjectSchematic> NdbObjectKinds::Create(const std::string& kind)
{
    const auto found = Factories().find(kind);
    return found == Factories().end() ? OwnerPtr<NdbObjectSchematic>() : found->second();
}
} // namespace vela
