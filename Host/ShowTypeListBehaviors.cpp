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
const vela::UniIdentity* const Categories[] = {
    &vela::BuiltInCategoryUniIdentities::BICU_NEW_DOOR,
    &vela::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
    &qx::QuarrixCategoryUniIdentities::BICU_MASONRY_WALL,
    &qx::QuarrixCategoryUniIdentities::BICU_SHEAR_WALL,
};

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

void PrintInstance(vela::Document& document, const vela::UniIdentity& category, const vela::Instance& instance,
                   std::ostream& out)
{
    out << "  " << host::Narrow(instance.GetBasicInformation() ? instance.GetBasicInformation()->GetName() : L"")
        << " (" << host::Narrow(qx::CategoryIdentityNames::NameOf(category)) << "): data " << HeldKind(instance)
        << "; types";
    const char* separator = " ";
    for (vela::IElement* element : document.GetElementsByCategoryUid(category))
        if (const auto* type = dynamic_cast<const vela::ElementType*>(element))
        {
            out << separator << host::Narrow(type->GetBasicInformation()->GetName())
                << (type->GetElementId() == instance.GetTypeId() ? " (in use)" : "");
            separator = ", ";
        }
    const auto* geometry = instance.GetGeometryRelationComponent();
    const bool body = geometry && geometry->GetShapeComponent() &&
                      geometry->GetShapeComponent()->GetGraphicsElementShape()->GetBody();
    const bool flagged =
        geometry && geometry->GetRegenerationState() && geometry->GetRegenerationState()->GetNeedsRegeneration();
    out << "; body " << (body ? "yes" : "no") << "; needs regeneration " << (flagged ? "yes" : "no") << '\n';
}

const host::ShowPrinterRegistrar printer({
    410,
    [](vela::Document& document, std::ostream& out)
    {
        out << "doors, windows and walls:\n";
        for (const vela::UniIdentity* category : Categories)
            for (vela::IElement* element : document.GetElementsByCategoryUid(*category))
                if (const auto* instance = dynamic_cast<const vela::Instance*>(element))
                    PrintInstance(document, *category, *instance, out);
    },
});
} // namespace
