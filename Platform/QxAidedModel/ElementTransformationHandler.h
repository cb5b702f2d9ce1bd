// A handler that claims elements of some kind when they are moved, and moves them.
#pragma once

#include "QxAidedModel/ElementTransformationContext.h"

namespace vela
{
class IElement;
}

namespace qx
{
class VELA_API ElementTransformationHandler
{
public:
    ElementTransformationHandler();
    virtual ~ElementTransformationHandler();

    /// True when this handler moves the element.
    virtual bool Match(const vela::IElement* element) = 0;
    /// Moves the element by the context's translation: an instance through its position behaviour, a
    /// generic element through its transformation component. False for a null element or one with
    /// nothing to move. Each call is recorded by the handler manager.
    virtual bool Translate(vela::IElement* element, const ElementTransformationContext& context);
};
} // namespace qx
