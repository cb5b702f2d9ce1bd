// Factories of the stored kinds of a generic element's replaceable components, one registry per interface.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IElementCopyPasteComponent.h"
#include "VelaModelInterface/IElementCopyStrategyComponent.h"
#include "VelaModelInterface/IElementUiManipulatorComponent.h"

#include <functional>
#include <string>

namespace vela
{
/// Interface is one of the three component interfaces; the platform's own plain kind of each is registered.
template <class Interface> class VELA_API ElementComponentKinds
{
public:
    using Factory = std::function<OwnerPtr<Interface>(IElement& owner)>;
    static void Register(const std::string& kind, Factory factory);
    /// A new component of the kind serving owner, or empty for a kind nobody registered.
    static OwnerPtr<Interface> Create(const std::string& kind, IElement& owner);
    /// The platform's component, which a new generic element starts with.
    static OwnerPtr<Interface> CreatePlain(IElement& owner);
};

extern template class ElementComponentKinds<IElementCopyPasteComponent>;
extern template class ElementComponentKinds<IElementCopyStrategyComponent>;
extern template class ElementComponentKinds<IElementUiManipulatorComponent>;

template <class Interface> struct ElementComponentKindRegistrar
{
    ElementComponentKindRegistrar(const std::string& kind, typename ElementComponentKinds<Interface>::Factory factory)
    {
        ElementComponentKinds<Interface>::Register(kind, std::move(factory));
    }
};
} // namespace vela
