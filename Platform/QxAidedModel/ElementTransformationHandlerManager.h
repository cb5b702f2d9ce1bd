// The element-transformation handlers, asked in registration order which of them moves an element.
#pragma once

#include "QxAidedModel/ElementTransformationHandler.h"
#include "VelaFoundation/ElementId.h"
#include "VelaFoundation/OwnerPtr.h"

#include <optional>
#include <string>
#include <vector>

namespace qx
{
/// Handlers are registered while modules load and stay for the whole process; the reset between tests
/// drops only handlers added after the first reset (by a test) and clears the records.
class VELA_API ElementTransformationHandlerManager
{
public:
    static ElementTransformationHandlerManager* GetInstance();

    /// Takes ownership; false, dropping the handler, for an empty owner or while failures.refuseRegister.
    bool Register(vela::OwnerPtr<ElementTransformationHandler> handler);
    const std::vector<vela::OwnerPtr<ElementTransformationHandler>>& GetHandlers() const { return handlers; }
    /// The qualified name of the handler's class.
    static std::wstring GetTypeName(const ElementTransformationHandler& handler);

    /// Offers the element to the handlers in order; the first whose Match answers true translates it and
    /// its answer is given. False when none matches.
    bool TranslateElement(vela::IElement* element, const ElementTransformationContext& context);

    /// Called by the base Translate: the element's id, or an invalid id for a null element.
    void RecordBaseTranslate(const vela::IElement* element);
    const std::vector<vela::ElementId>& GetBaseTranslateCalls() const { return baseTranslateCalls; }

    struct Failures
    {
        /// Starts set when QX_REFUSE_TRANSFORMATION_HANDLERS is set, so that it acts on the registrations
        /// made while modules load.
        bool refuseRegister = false;
    } failures;

    void Reset();

private:
    ElementTransformationHandlerManager();
    std::vector<vela::OwnerPtr<ElementTransformationHandler>> handlers;
    std::optional<std::size_t> loadedCount;
    std::vector<vela::ElementId> baseTranslateCalls;
};
} // namespace qx
