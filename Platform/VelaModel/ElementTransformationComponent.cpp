// The platform's transformation component: moves a generic element by moving its external object.
#include "VelaModel/ElementTransformationComponent.h"

#include "VelaModel/GenericElement.h"

namespace vela
{
bool ElementTransformationComponent::Transform(const Matrix4d& matrix)
{
    ExternalObject* object = owner.GetStoredExternalObject();
    return object && object->Transform(matrix);
}
} // namespace vela
