// The platform's generic element: an external object of some module, with the components that handle it.
#include "VelaModel/GenericElement.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vela
{
namespace
{
const ElementKindRegistrar kind("vela::GenericElement", [] { return OwnerPtr<Element>(new GenericElement()); });
} // namespace

GenericElement::GenericElement(const UniIdentity& category, const std::wstring& name,
                               OwnerPtr<ExternalObject> externalObject)
    : ElementWith(category, name), externalObject(std::move(externalObject))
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

std::string GenericElement::GetKind() const
{
    return "vela::GenericElement";
}

void GenericElement::SaveFields(nlohmann::json& out) const
{
    if (!externalObject)
    {
        out["externalObject"] = nullptr;
        return;
    }
    nlohmann::json fields = nlohmann::json::object();
    externalObject->SaveFields(fields);
    out["externalObject"] = {{"kind", externalObject->GetKind()}, {"fields", std::move(fields)}};
}

void GenericElement::LoadFields(const nlohmann::json& in)
{
    const nlohmann::json& stored = in.at("externalObject");
    if (stored.is_null())
    {
        externalObject.reset();
        return;
    }
    const std::string storedKind = stored.at("kind").get<std::string>();
    OwnerPtr<ExternalObject> object = ExternalObjectKinds::Create(storedKind);
    if (!object)
        throw std::runtime_error("unknown external-object kind: " + storedKind);
    object->LoadFields(stored.at("fields"));
    externalObject = std::move(object);
}
} // namespace vela
