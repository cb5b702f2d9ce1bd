// The platform's generic element: an external object of some module, with the components that handle it.
#pragma once

#include "VelaModel/ElementTransformationComponent.h"
#include "VelaModel/ExternalObject.h"
#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IGenericElement.h"

namespace vela
{
/// Stored as kind "vela::GenericElement"; its external object under "externalObject" as {"kind", "fields"},
/// or null when it has none; the kinds of its replaceable components under "components". Its transformation
/// component holds no state and is not stored.
class VELA_API GenericElement : public ElementWith<IGenericElement>
{
public:
    explicit GenericElement(const UniIdentity& category = UniIdentity(), const std::wstring& name = std::wstring(),
                            OwnerPtr<ExternalObject> externalObject = OwnerPtr<ExternalObject>());
    ~GenericElement() override;

    ElementId GetElementId() const override { return Element::GetElementId(); }
    IElementTransformationComponent* GetTransformationComponent() override;
    IExternalObject* GetExternalObject() override;
    const IExternalObject* GetExternalObject() const override;

    bool SetElementCopyPasteComponent(OwnerPtr<IElementCopyPasteComponent> component) override;
    bool SetElementCopyStrategyComponent(OwnerPtr<IElementCopyStrategyComponent> component) override;
    bool SetElementUiManipulatorComponent(OwnerPtr<IElementUiManipulatorComponent> component) override;
    IElementCopyPasteComponent* GetElementCopyPasteComponent() const override { return copyPaste.get(); }
    IElementCopyStrategyComponent* GetElementCopyStrategyComponent() const override { return copyStrategy.get(); }
    IElementUiManipulatorComponent* GetElementUiManipulatorComponent() const override { return uiManipulator.get(); }

    /// The external object whatever the switches say, or null.
    ExternalObject* GetStoredExternalObject() const { return externalObject.get(); }
    void SetExternalObject(OwnerPtr<ExternalObject> object) { externalObject = std::move(object); }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    /// Throws for an external object or a component of a kind nobody registered.
    void LoadFields(const nlohmann::json& in) override;

    struct Failures
    {
        bool noTransformationComponent = false;
        bool noExternalObject = false;
    } failures;

private:
    OwnerPtr<ExternalObject> externalObject;
    ElementTransformationComponent transformationComponent{*this};
    OwnerPtr<IElementCopyPasteComponent> copyPaste;
    OwnerPtr<IElementCopyStrategyComponent> copyStrategy;
    OwnerPtr<IElementUiManipulatorComponent> uiManipulator;
};
} // namespace vela
