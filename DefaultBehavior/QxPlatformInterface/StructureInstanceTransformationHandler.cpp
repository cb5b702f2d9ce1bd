// The transformation handler that claims structural floors when elements are moved.
#include "StructureInstanceTransformationHandler.h"

#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "QxDebugWarning.h"
#include "QxInitPriority.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IElement.h"

namespace qx
{
namespace
{
// Its constructor does the registering, so building the one object below at load time puts the
// handler in place without a call from elsewhere.
struct StructureFloorTransformationHandlerRegistrar
{
    StructureFloorTransformationHandlerRegistrar()
    {
        // The handler is handed over inside an OwnerPtr. The registrar keeps no pointer to it,
        // which leaves its destructor nothing to undo.
        ElementTransformationHandlerManager::GetInstance()->Register(
            vela::OwnerPtr<ElementTransformationHandler>(new StructureFloorTransformationHandler()));
    }
    ~StructureFloorTransformationHandlerRegistrar() {}
};

// Priority 1100 places this after the group names (1000) and the group list (1001) and before the
// first upgrader slot, Upgrader(1) = 1101.
const StructureFloorTransformationHandlerRegistrar registrar QX_INIT_PRIORITY(TransformationHandler);
} // namespace

StructureFloorTransformationHandler::~StructureFloorTransformationHandler() = default;

bool StructureFloorTransformationHandler::Match(const vela::IElement* element)
{
    if (!element)
    {
        QX_DEBUG_WARN("qx::StructureFloorTransformationHandler::Match", L"pElement为空");
        return false;
    }
    // An element without basic information has no category, so it is no floor.
    const vela::IElementBasicInformation* information = element->GetBasicInformation();
    if (!information)
        return false;
    // Equal GUIDs are enough for a match; no other part of the category identity is looked at.
    return information->GetCategoryUid().GetGuid() ==
           vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR.GetGuid();
}

bool StructureFloorTransformationHandler::Translate(vela::IElement* element,
                                                    const ElementTransformationContext& context)
{
    if (!element)
    {
        QX_DEBUG_WARN("qx::StructureFloorTransformationHandler::Translate", L"pMoveElement为空");
        return false;
    }
    // The null check is all this override adds, so floors move exactly as the base class moves
    // them.
    return ElementTransformationHandler::Translate(element, context);
}
} // namespace qx
