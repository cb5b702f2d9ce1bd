// Out-of-line destructors and the class type of the instance interfaces.
#include "VelaModelInterface/IInstance.h"

namespace vela
{
// Supplies the virtual destructors that let instances, their components and their shapes be
// destroyed through a base pointer, and the name that identifies the instance interface.
IElementPositionBehavior::~IElementPositionBehavior() = default;
IInstance::~IInstance() = default;
IExternalData::~IExternalData() = default;
IElementExternalDataComponent::~IElementExternalDataComponent() = default;
IGraphicsBRepBody::~IGraphicsBRepBody() = default;
IGraphicsElementShape::~IGraphicsElementShape() = default;
IElementShapeComponent::~IElementShapeComponent() = default;
IElementRegenerationState::~IElementRegenerationState() = default;
IElementGeometryRelationComponent::~IElementGeometryRelationComponent() = default;

const std::string& IInstance::ClassType()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::string name("vela::IInstance");
    return name;
}
} // namespace vela
