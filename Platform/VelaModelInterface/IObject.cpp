// The root of the platform's object interfaces.
#include "VelaModelInterface/IObject.h"

namespace vela
{
WeakReferenceable::~WeakReferenceable() = default;
IObject::~IObject() = default;

const std::string& IObject::ClassType()
{
    static const std::string name("vela::IObject");
    return name;
}

void* IObject::QueryObject(const std::string& classType) const
{
    return classType == ClassType() ? const_cast<IObject*>(this) : nullptr;
}
} // namespace vela
