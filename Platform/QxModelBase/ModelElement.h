// The stored element behind each of the model module's named objects.
#pragma once

#include "QxModelBase/IModelObject.h"
#include "QxModelBase/ModelCalls.h"
#include "VelaModel/ElementWith.h"

#include <optional>

namespace qx::detail
{
/// An element of the category that is also the Interface object it holds. GetOwnerElement answers null
/// on demand when an owner call is given.
template <class Interface> class ModelElement : public vela::ElementWith<Interface>
{
public:
    ModelElement(const vela::UniIdentity& category, const std::wstring& name,
                 std::optional<ModelCall> ownerCall = std::nullopt)
        : vela::ElementWith<Interface>(category, name), ownerCall(ownerCall)
    {
    }

    std::wstring GetName() const override
    {
        const vela::IElementBasicInformation* information = this->GetBasicInformation();
        return information ? information->GetName() : std::wstring();
    }

    vela::IElement* GetOwnerElement() override
    {
        if (ownerCall && ModelCalls::failures.Count(*ownerCall))
            return nullptr;
        return this;
    }

private:
    std::optional<ModelCall> ownerCall;
};

/// How one kind of plain named object is stored and made: its element kind, category and the calls that
/// fail on demand.
struct NamedKind
{
    const char* kind;
    const vela::UniIdentity& category;
    ModelCall createCall;
    ModelCall ownerCall;
};

/// A named object with nothing stored beyond its name.
template <class Interface> class NamedModelElement : public ModelElement<Interface>
{
public:
    NamedModelElement(const NamedKind& named, const std::wstring& name)
        : ModelElement<Interface>(named.category, name, named.ownerCall), kind(named.kind)
    {
    }
    std::string GetKind() const override { return kind; }

private:
    std::string kind;
};

template <class Interface>
Interface* CreateNamed(const NamedKind& named, vela::IDocument* document, const std::wstring& name)
{
    if (ModelCalls::failures.Count(named.createCall))
        return nullptr;
    return vela::AddElementTo(document, vela::MakeOwner<NamedModelElement<Interface>>(named, name));
}

template <class Interface> vela::ElementKindRegistrar RegisterNamed(const NamedKind& named)
{
    return vela::ElementKindRegistrar(named.kind, [&named]
                                      { return vela::MakeOwner<NamedModelElement<Interface>>(named, std::wstring()); });
}

/// The element behind an id of the document, as Interface, or null.
template <class Interface> Interface* FindInDocument(vela::IDocument* document, const vela::ElementId& id)
{
    return document ? vela::quick_cast<Interface>(document->GetElement(id)) : nullptr;
}
} // namespace qx::detail
