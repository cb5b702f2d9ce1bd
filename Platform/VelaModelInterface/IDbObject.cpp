// Objects of the platform's object database.
#include "VelaModelInterface/IDbObject.h"

namespace vela
{
IDbObject::~IDbObject() = default;
ICloneBehavior::~ICloneBehavior() = default;
ISerializationBehavior::~ISerializationBehavior() = default;
VELA_DEFINE_QUERY_OBJECT(IDbObject, IObject, "vela::IDbObject")
} // namespace vela
