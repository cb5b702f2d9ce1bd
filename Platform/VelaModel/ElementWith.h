// Element kinds that also implement one interface of their own, and finding or adding them in a document.
#pragma once

#include "VelaModel/Document.h"

#include <string>
#include <vector>

namespace vela
{
/// An element that the checked cast also gives as Interface (which declares a static ClassType).
template <class Interface> class ElementWith : public Element, public Interface
{
public:
    using Element::Element;

    void* QueryObject(const std::string& classType) const override
    {
        if (classType == Interface::ClassType())
            return static_cast<Interface*>(const_cast<ElementWith*>(this));
        return Element::QueryObject(classType);
    }
};

/// Adds the element to a platform document; null when the document is not one (the element is dropped).
template <class T> T* AddElementTo(IDocument* document, OwnerPtr<T> element)
{
    auto* concrete = dynamic_cast<Document*>(document);
    if (!concrete || !element)
        return nullptr;
    T* added = element.get();
    concrete->AddElement(std::move(element));
    return added;
}

/// The document's elements that the checked cast gives as T, in id order.
template <class T> std::vector<T*> ElementsOf(IDocument* document)
{
    std::vector<T*> found;
    if (!document)
        return found;
    if (auto* concrete = dynamic_cast<Document*>(document))
    {
        for (IElement* element : concrete->GetElementsOfKind(T::ClassType(), [](IElement* element)
                                                             { return quick_cast<T>(element) != nullptr; }))
            found.push_back(quick_cast<T>(element));
        return found;
    }
    for (IElement* element : document->GetAllElements())
        if (T* cast = quick_cast<T>(element))
            found.push_back(cast);
    return found;
}
} // namespace vela
