// The platform's element: id, basic information and what every stored element kind shares.
#include "VelaModel/Element.h"

#include "VelaModel/Document.h"

#include <nlohmann/json.hpp>

#include <map>

namespace vela
{
// Holds what elements of any kind share, and a registry that makes an element from its kind name.
// SetCategoryUid and SetName both go through Change, which does nothing for equal values and
// otherwise tells the owner's document before it stores the new pair. Factories are registered by
// name first, and Create then looks them up.
ElementBasicInformation::~ElementBasicInformation() = default;

void ElementBasicInformation::SetCategoryUid(const UniIdentity& uid)
{
    ++setCategoryUidCalls;
    Change(uid, name);
}

void ElementBasicInformation::SetName(const std::wstring& newName)
{
    Change(category, newName);
}

void ElementBasicInformation::Change(const UniIdentity& newCategory, const std::wstring& newName)
{
    if (newCategory == category && newName == name)
        return;
    // The document must hear of the change while the fields still hold the old pair: they are
    // passed by reference, so after the assignments old and new would be equal. An element outside
    // a document has nobody to tell.
    if (Document* document = owner ? owner->GetDocument() : nullptr)
        document->OnNameChanged(category, name, newCategory, newName);
    category = newCategory;
    name = newName;
}

Element::Element(const UniIdentity& category, const std::wstring& name)
{
    // The fields are set directly, so the SetCategoryUid count of a new element starts at 0.
    basicInformation.owner = this;
    basicInformation.category = category;
    basicInformation.name = name;
}

void Element::DropBasicInformation()
{
    hasBasicInformation = false;
    if (document)
        document->InvalidateNameIndex();
}

Element::~Element() = default;

VELA_DEFINE_QUERY_OBJECT(Element, IElement, "vela::Element")

IElementBasicInformation* Element::GetBasicInformation()
{
    return hasBasicInformation ? &basicInformation : nullptr;
}

const IElementBasicInformation* Element::GetBasicInformation() const
{
    return hasBasicInformation ? &basicInformation : nullptr;
}

ICloneBehavior* Element::GetCloneBehavior() const
{
    return nullptr;
}

std::string Element::GetKind() const
{
    return "vela::Element";
}
void Element::SaveFields(nlohmann::json&) const {}
void Element::LoadFields(const nlohmann::json&) {}

namespace
{
std::map<std::string, ElementKinds::Factory>& Factories()
{
    // Made on first use, because registrars in other source files may run before this file's
    // statics are initialised.
    static std::map<std::string, ElementKinds::Factory> factories;
    return factories;
}

const ElementKindRegistrar plainElement("vela::Element", [] { return MakeOwner<Element>(); });
} // namespace

void ElementKinds::Register(const std::string& kind, Factory factory)
{
    // A second registration under the same name replaces the first.
    Factories()[kind] = std::move(factory);
}

OwnerPtr<Element> ElementKinds::Create(const std::string& kind)
{
    const auto found = Factories().find(kind);
    return found == Factories().end() ? OwnerPtr<Element>() : found->second();
}
} // namespace vela
