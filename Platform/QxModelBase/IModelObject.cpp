// What the model module's named objects share: a name and the element that holds them.
#include "QxModelBase/IModelObject.h"

namespace qx
{
IModelObject::~IModelObject() = default;
} // namespace qx
