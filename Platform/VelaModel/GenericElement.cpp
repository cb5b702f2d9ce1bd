// The platform's generic element: an external object of some module, with the components that handle it.
#include "VelaModel/GenericElement.h"

#include "VelaModel/ElementComponentKinds.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vela
{
namespace
{
// Implements and registers an element that wraps an external object and carries three replaceable
// components. A new element starts with plain components, and the setters swap them through
// Install. Saving writes only the kind of each component, but both the kind and the fields of the
// external object; loading looks the kinds up in their registries and builds new objects. The
// failure switches make getters return null and have no effect on what is saved.
const ElementKindRegistrar kind("vela::GenericElement", [] { return OwnerPtr<Element>(new GenericElement()); });

template <class Interface> bool Install(OwnerPtr<Interface>& slot, OwnerPtr<Interface> component)
{
    // An empty component is refused and the slot keeps what it has, so the setters cannot be used
    // to clear a slot.
    if (!component)
        return false;
    slot = std::move(component);
    return true;
}

template <class Interface> nlohmann::json KindOf(const OwnerPtr<Interface>& component)
{
    // An empty slot becomes JSON null, which ComponentOf turns back into an empty slot.
    return component ? nlohmann::json(component->GetKind()) : nlohmann::json();
}

/// The component of the stored kind, or empty for null; throws for a kind nobody registered.
template <class Interface> OwnerPtr<Interface> ComponentOf(const nlohmann::json& stored, IElement& owner)
{
    if (stored.is_null())
        return OwnerPtr<Interface>();
    // Only the kind was stored, so the new component gets its owner here and no saved state.
    OwnerPtr<Interface> component = ElementComponentKinds<Interface>::Create(storage::TextBytes(stored), owner);
    if (!component)
        storage::Damaged(stored, "a component kind no loaded module knows");
    return component;
}
} // namespace

// The components receive this element while it is still being built. Members are set in
// declaration order, so the external object and the transformation component exist by then, but
// the later slots do not.
GenericElement::GenericElement(const UniIdentity& category, const std::wstring& name,
                               OwnerPtr<ExternalObject> externalObject)
    : ElementWith(category, name), externalObject(std::move(externalObject)),
      copyPaste(ElementComponentKinds<IElementCopyPasteComponent>::CreatePlain(*this)),
      copyStrategy(ElementComponentKinds<IElementCopyStrategyComponent>::CreatePlain(*this)),
      uiManipulator(ElementComponentKinds<IElementUiManipulatorComponent>::CreatePlain(*this))
{
}

GenericElement::~GenericElement() = default;

IElementTransformationComponent* GenericElement::GetTransformationComponent()
{
    return failures.noTransformationComponent ? nullptr : &transformationComponent;
}

IExternalObject* GenericElement::GetExternalObject()
{
    return failures.noExternalObject ? nullptr : externalObject.get();
}

const IExternalObject* GenericElement::GetExternalObject() const
{
    return failures.noExternalObject ? nullptr : externalObject.get();
}

bool GenericElement::SetElementCopyPasteComponent(OwnerPtr<IElementCopyPasteComponent> component)
{
    return Install(copyPaste, std::move(component));
}

bool GenericElement::SetElementCopyStrategyComponent(OwnerPtr<IElementCopyStrategyComponent> component)
{
    return Install(copyStrategy, std::move(component));
}

bool GenericElement::SetElementUiManipulatorComponent(OwnerPtr<IElementUiManipulatorComponent> component)
{
    return Install(uiManipulator, std::move(component));
}

std::string GenericElement::GetKind() const
{
    return "vela::GenericElement";
}

void GenericElement::SaveFields(nlohmann::json& out) const
{
    out["components"] = {{"copyPaste", KindOf(copyPaste)},
                         {"copyStrategy", KindOf(copyStrategy)},
                         {"uiManipulator", KindOf(uiManipulator)}};
    // Tests the member and not GetExternalObject, which would lose the object from storage while
    // noExternalObject is set.
    if (!externalObject)
    {
        out["externalObject"] = nullptr;
        return;
    }
    // Starts as an object, so an external object that writes no fields is stored with {} and not
    // null.
    nlohmann::json fields = nlohmann::json::object();
    externalObject->SaveFields(fields);
    out["externalObject"] = {{"kind", externalObject->GetKind()}, {"fields", std::move(fields)}};
}

void GenericElement::LoadFields(const nlohmann::json& in)
{
    using storage::Field;
    const nlohmann::json& components = Field(in, "components");
    // Assigned directly and not through Install, because a stored null has to empty the slot that
    // the constructor filled.
    copyPaste = ComponentOf<IElementCopyPasteComponent>(Field(components, "copyPaste"), *this);
    copyStrategy = ComponentOf<IElementCopyStrategyComponent>(Field(components, "copyStrategy"), *this);
    uiManipulator = ComponentOf<IElementUiManipulatorComponent>(Field(components, "uiManipulator"), *this);
    const nlohmann::json& stored = Field(in, "externalObject");
    if (stored.is_null())
    {
        externalObject.reset();
        return;
    }
    const nlohmann::json& storedKind = Field(stored, "kind");
    OwnerPtr<ExternalObject> object = ExternalObjectKinds::Create(storage::TextBytes(storedKind));
    if (!object)
        storage::Damaged(storedKind, "an external-object kind no loaded module knows");
    object->LoadFields(Field(stored, "fields"));
    // Installed only after its fields are read, so a throw while reading them leaves the previous
    // external object in place.
    externalObject = std::move(object);
}
} // namespace vela
