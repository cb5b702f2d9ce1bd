// Out-of-line destructors and class types of the generic-element interfaces.
#include "VelaModelInterface/IGenericElement.h"

namespace vela
{
IElementTransformationComponent::~IElementTransformationComponent() = default;
IExternalObject::~IExternalObject() = default;
VELA_DEFINE_QUERY_OBJECT(IExternalObject, IObject, "vela::IExternalObject")
IGenericElement::~IGenericElement() = default;

const std::string& IGenericElement::ClassType()
{
    static const std::string name("vela::IGenericElement");
    return name;
}
} // namespace vela
