// Factories of the stored kinds of a generic element's replaceable components, and the platform's plain kinds.
#include "VelaModel/ElementComponentKinds.h"

#include "VelaModel/OwnedElementComponent.h"

#include <map>

namespace vela
{
namespace
{
/// A component that only knows its owner: what a generic element has until a module installs its own.
template <class Interface> class PlainComponent : public OwnedElementComponent<Interface>
{
public:
    // Only the pointer is kept, so the text must outlive the component; the literals PlainKind
    // returns last for the whole run.
    PlainComponent(const char* kind, IElement& owner) : OwnedElementComponent<Interface>(&owner), kind(kind) {}
    std::string GetKind() const override { return kind; }

private:
    const char* kind;
};

// Has no general body, so an interface without its own specialization below fails to build instead
// of getting a wrong kind name.
template <class Interface> const char* PlainKind();
template <> const char* PlainKind<IElementCopyPasteComponent>()
{
    return "vela::ElementCopyPasteComponent";
}
template <> const char* PlainKind<IElementCopyStrategyComponent>()
{
    return "vela::ElementCopyStrategyComponent";
}
template <> const char* PlainKind<IElementUiManipulatorComponent>()
{
    return "vela::ElementUiManipulatorComponent";
}

template <class Interface> std::map<std::string, typename ElementComponentKinds<Interface>::Factory>& Factories()
{
    // Each interface gets its own map, so one kind name can stand in two of them without a clash.
    // The plain kind is put in as the map is made, so CreatePlain finds it even before any
    // registrar has run.
    static std::map<std::string, typename ElementComponentKinds<Interface>::Factory> factories{
        {PlainKind<Interface>(), [](IElement& owner)
         { return OwnerPtr<Interface>(new PlainComponent<Interface>(PlainKind<Interface>(), owner)); }},
    };
    return factories;
}
} // namespace

template <class Interface> void ElementComponentKinds<Interface>::Register(const std::string& kind, Factory factory)
{
    // Replaces a factory already under that name; doing so for the plain kind's name also changes
    // what CreatePlain gives.
    Factories<Interface>()[kind] = std::move(factory);
}

template <class Interface>
OwnerPtr<Interface> ElementComponentKinds<Interface>::Create(const std::string& kind, IElement& owner)
{
    const auto found = Factories<Interface>().find(kind);
    return found == Factories<Interface>().end() ? OwnerPtr<Interface>() : found->second(owner);
}

template <class Interface> OwnerPtr<Interface> ElementComponentKinds<Interface>::CreatePlain(IElement& owner)
{
    return Create(PlainKind<Interface>(), owner);
}

// The member templates are defined only in this source file, so each interface must be
// instantiated here. A further one also needs a PlainKind specialization and its extern line in
// the header.
template class ElementComponentKinds<IElementCopyPasteComponent>;
template class ElementComponentKinds<IElementCopyStrategyComponent>;
template class ElementComponentKinds<IElementUiManipulatorComponent>;
} // namespace vela
