// The transformation handler that claims structural floors when elements are moved.
#pragma once

#include "QxAidedModel/ElementTransformationHandler.h"

namespace qx
{
class StructureFloorTransformationHandler : public ElementTransformationHandler
{
public:
    ~StructureFloorTransformationHandler() override;
    /// True for an element of the structural-floor category (compared by GUID); false for a null element
    /// (with a warning) and for an element without basic information.
    bool Match(const vela::IElement* element) override;
    /// The base's move; false with a warning for a null element.
    bool Translate(vela::IElement* element, const ElementTransformationContext& context) override;
};
} // namespace qx
