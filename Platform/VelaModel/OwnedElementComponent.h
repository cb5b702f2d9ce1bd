// A generic element's component that keeps the element it serves; the kinds add only their own behaviour.
#pragma once

namespace vela
{
class IElement;

/// Interface is one of the component interfaces.
template <class Interface> class OwnedElementComponent : public Interface
{
public:
    explicit OwnedElementComponent(IElement* owner) : owner(owner) {}
    IElement* GetOwnerElement() const override { return owner; }

private:
    IElement* owner;
};
} // namespace vela
