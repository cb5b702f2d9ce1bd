// The platform's element type: a named size that instances of its category use.
#include "VelaModel/ElementType.h"

#include "VelaModel/JsonStorage.h"

#include <stdexcept>

namespace vela
{
namespace
{
// Makes a sized element storable: the name registered here matches the one GetKind returns, so a
// saved type is made empty by the factory and then filled by LoadFields.
const ElementKindRegistrar kind("vela::ElementType", [] { return MakeOwner<ElementType>(); });
} // namespace

ElementType::ElementType(const UniIdentity& category, const std::wstring& name, const Vector3d& size)
    : Element(category, name), size(size)
{
    // One infinite or NaN coordinate is enough to end the construction.
    if (!size.IsFinite())
        throw std::invalid_argument("a type's size is not finite");
}

ElementType::~ElementType() = default;

std::string ElementType::GetKind() const
{
    return "vela::ElementType";
}

void ElementType::SaveFields(nlohmann::json& out) const
{
    out["size"] = storage::Vector(size);
}

void ElementType::LoadFields(const nlohmann::json& in)
{
    size = storage::Vector(storage::Field(in, "size"));
}
} // namespace vela
