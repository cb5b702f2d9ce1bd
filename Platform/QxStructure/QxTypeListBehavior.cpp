// The type list of an instance, kept as its external data: what door, window and wall behaviours share.
#include "QxStructure/QxTypeListBehavior.h"

#include "VelaModel/ElementType.h"
#include "VelaModel/Instance.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace qx
{
// Answers questions about an instance's type by starting from the owner: SetOwnerElement stores a
// raw pointer, and OwnerInstance casts it anew on each call. Switching checks the requested type
// against the owner's category, sets the new id and then hands over to the derived class's
// AfterSwitch. The owner is not stored, so loading does not restore it and SetOwnerElement has to
// supply it.
IQxTypeGetAndSwitchBehavior::~IQxTypeGetAndSwitchBehavior() = default;
QxTypeListBehavior::~QxTypeListBehavior() = default;

void QxTypeListBehavior::SaveSchematic(nlohmann::json& out) const
{
    out = nlohmann::json::object();
}

void QxTypeListBehavior::LoadSchematic(const nlohmann::json& in)
{
    // Any stored key counts as damage, so a derived class that adds a field must override this
    // together with SaveSchematic.
    if (!vela::storage::Object(in).empty())
        vela::storage::Damaged(in, "a type-list behaviour has no stored fields");
}

bool QxTypeListBehavior::SetOwnerElement(vela::IElement* element)
{
    // An element that is not an Instance is kept too and gives true, but OwnerInstance then yields
    // null.
    owner = element;
    return element != nullptr;
}

vela::Instance* QxTypeListBehavior::OwnerInstance() const
{
    return dynamic_cast<vela::Instance*>(owner);
}

std::vector<vela::ElementId> QxTypeListBehavior::GetAllElementType() const
{
    std::vector<vela::ElementId> types;
    const vela::Instance* instance = OwnerInstance();
    if (!instance || !instance->GetDocument() || !instance->GetBasicInformation())
        return types;
    for (vela::IElement* element :
         instance->GetDocument()->GetElementsByCategoryUid(instance->GetBasicInformation()->GetCategoryUid()))
        if (dynamic_cast<vela::ElementType*>(element))
            types.push_back(element->GetElementId());
    return types;
}

bool QxTypeListBehavior::SwitchTypeOfElement(const vela::ElementId& typeId)
{
    vela::Instance* instance = OwnerInstance();
    if (!instance || !instance->GetDocument() || !instance->GetBasicInformation())
        return false;
    const auto* type = dynamic_cast<const vela::ElementType*>(instance->GetDocument()->GetElement(typeId));
    if (!type || !type->GetBasicInformation() ||
        type->GetBasicInformation()->GetCategoryUid() != instance->GetBasicInformation()->GetCategoryUid())
        return false;
    instance->SetTypeId(typeId);
    // Runs once the new type id is in place, so an override sees the new type; choosing the type
    // already in use runs it too.
    AfterSwitch(*instance);
    return true;
}

bool QxTypeListBehavior::IsAllowedChangeAndSwitchTypeOfElement() const
{
    return OwnerInstance() != nullptr;
}

vela::ElementId QxTypeListBehavior::GetUsedElementType() const
{
    const vela::Instance* instance = OwnerInstance();
    return instance ? instance->GetTypeId() : vela::ElementId::InvalidID;
}
} // namespace qx
