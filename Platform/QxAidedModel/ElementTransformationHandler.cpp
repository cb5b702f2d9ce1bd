// A handler that claims elements of some kind when they are moved, and moves them.
#include "QxAidedModel/ElementTransformationHandler.h"

#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IGenericElement.h"
#include "VelaModelInterface/IInstance.h"

namespace qx
{
ElementTransformationHandler::ElementTransformationHandler() = default;
// Defined here rather than in the header: it is the first virtual member that is neither pure nor
// inline, which ties the class's vtable and type information to this source file.
ElementTransformationHandler::~ElementTransformationHandler() = default;

bool ElementTransformationHandler::Translate(vela::IElement* element, const ElementTransformationContext& context)
{
    // Recorded ahead of every test, so calls with a null element and calls that move nothing are
    // in the record too. An override that does not call this base method leaves no entry.
    ElementTransformationHandlerManager::GetInstance()->RecordBaseTranslate(element);
    if (auto* instance = vela::quick_cast<vela::IInstance>(element))
    {
        vela::IElementPositionBehavior* position = instance->GetPositionBehavior();
        if (!position)
            return false;
        // The result is kept in a local until it has been checked, so a refused move leaves the
        // stored matrix untouched.
        const vela::Matrix4d moved = context.GetMatrix() * position->GetTransformMatrix();
        if (!moved.IsFinite())
            return false; // an overflow: the instance stays where it is
        position->SetTransformMatrix(moved);
        return true;
    }
    // Reached only by elements that are not instances: an instance without a position behaviour
    // has already been answered with false above.
    if (auto* generic = vela::quick_cast<vela::IGenericElement>(element))
    {
        vela::IElementTransformationComponent* component = generic->GetTransformationComponent();
        return component && component->Transform(context.GetMatrix());
    }
    return false;
}
} // namespace qx
