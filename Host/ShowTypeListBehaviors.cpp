// "show": the doors, windows and walls, with what they hold under the type-list key and the state of their bodies.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "QxModelBase/CategoryIdentityNames.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "QxStructure/QxStructureWallTypeListBehavior.h"
#include "VelaModel/ElementType.h"
#include "VelaModel/Instance.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
// Rows come out in the order of this list. It holds addresses, not copies, because the identities
// are defined in other files and may not be initialised yet when this array is; they are read only
// when the printer runs.
const vela::UniIdentity* const Categories[] = {
    &vela::BuiltInCategoryUniIdentities::BICU_NEW_DOOR,
    &vela::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
    &qx::QuarrixCategoryUniIdentities::BICU_MASONRY_WALL,
    &qx::QuarrixCategoryUniIdentities::BICU_SHEAR_WALL,
};

// Tells by dynamic type what the instance holds under the key. "none" covers both an instance
// without an external-data component and one with nothing under the key, while "other" means that
// something is held there but of neither expected class.
const char* HeldKind(const vela::Instance& instance)
{
    const auto* component = instance.GetExternalDataComponent();
    const vela::IExternalData* data =
        component ? component->GetExternalData(L"TypeGetAndSwitchExternalDataId") : nullptr;
    if (!data)
        return "none";
    if (dynamic_cast<const qx::QxDoorOrWindowTypeListBehavior*>(data))
        return "door-window";
    if (dynamic_cast<const qx::QxStructureWallTypeListBehavior*>(data))
        return "wall";
    return "other";
}

// Walks from the geometry relation through the shape component to the graphics shape. Each link
// may be missing, and a gap at any step counts as having no body.
bool HasBody(const vela::Instance& instance)
{
    const auto* geometry = instance.GetGeometryRelationComponent();
    const auto* shape = geometry ? geometry->GetShapeComponent() : nullptr;
    const auto* graphics = shape ? shape->GetGraphicsElementShape() : nullptr;
    return graphics && graphics->GetBody();
}

// "no" is also the answer for an instance without a geometry component or without a regeneration
// state, so it does not by itself prove that a body is up to date.
bool NeedsRegeneration(const vela::Instance& instance)
{
    const auto* geometry = instance.GetGeometryRelationComponent();
    return geometry && geometry->GetRegenerationState() && geometry->GetRegenerationState()->GetNeedsRegeneration();
}

// One query of the category serves both its types and its instances.
void PrintCategory(vela::Document& document, const vela::UniIdentity& category, std::ostream& out)
{
    std::vector<const vela::ElementType*> types;
    std::vector<const vela::Instance*> instances;
    // Sorts the category's elements into types and instances in one pass; an element that is
    // neither is dropped.
    for (vela::IElement* element : document.GetElementsByCategoryUid(category))
        if (const auto* type = dynamic_cast<const vela::ElementType*>(element))
            types.push_back(type);
        else if (const auto* instance = dynamic_cast<const vela::Instance*>(element))
            instances.push_back(instance);
    const std::string categoryName = host::Narrow(qx::CategoryIdentityNames::NameOf(category));
    // Rows are made per instance, so a category that has types but no instances prints nothing.
    for (const vela::Instance* instance : instances)
    {
        out << "  " << host::NameOf(*instance) << " (" << categoryName << "): data " << HeldKind(*instance)
            << "; types";
        // Starts as a single space and becomes a comma and space after the first type, so two
        // types read " A (in use), B" with no trailing comma.
        const char* separator = " ";
        // Each instance lists all the types of its category, not just its own, and the one whose
        // id equals the instance's type id is marked. If no type is marked, the instance refers to
        // a type outside this list.
        for (const vela::ElementType* type : types)
        {
            out << separator << host::NameOf(*type)
                << (type->GetElementId() == instance->GetTypeId() ? " (in use)" : "");
            separator = ", ";
        }
        if (types.empty())
            out << " none";
        out << "; body " << (HasBody(*instance) ? "yes" : "no") << "; needs regeneration "
            << (NeedsRegeneration(*instance) ? "yes" : "no") << '\n';
    }
}

// Order 410 puts this right after the structural plates at 400, leaving room between the two.
const host::ShowPrinterRegistrar printer({
    410,
    [](vela::Document& document, std::ostream& out)
    {
        out << "doors, windows and walls:\n";
        for (const vela::UniIdentity* category : Categories)
            PrintCategory(document, *category, out);
    },
});
} // namespace
