// Out-of-line destructors, defaults and class types of the generic-element interfaces.
#include "VelaModelInterface/IGenericElement.h"

namespace vela
{
// Gives the generic-element interfaces their virtual destructors, a default refresh and the names
// by which their types are asked for.
IElementTransformationComponent::~IElementTransformationComponent() = default;
IElementComponent::~IElementComponent() = default;
IElementCopyPasteComponent::~IElementCopyPasteComponent() = default;
IElementCopyStrategyComponent::~IElementCopyStrategyComponent() = default;
IElementUiManipulatorComponent::~IElementUiManipulatorComponent() = default;
IExternalObject::~IExternalObject() = default;
// An external object that does not override this reports success without doing any work.
bool IExternalObject::Refresh()
{
    return true;
}
// Asked for "vela::IExternalObject", QueryObject returns this; any other name goes on to IObject,
// which answers its own name or null.
VELA_DEFINE_QUERY_OBJECT(IExternalObject, IObject, "vela::IExternalObject")
IGenericElement::~IGenericElement() = default;

const std::string& IGenericElement::ClassType()
{
    static const std::string name("vela::IGenericElement");
    return name;
}
} // namespace vela
