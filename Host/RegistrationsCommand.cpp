// "registrations": what the library registered with the platform while it loaded, in order.
#include "HostCommand.h"

#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "VelaDatabase/NdbAddPropertyChange.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDatabase/NdbUpgradeManager.h"

namespace
{
using host::Narrow;

std::string GuidText(const GUID& guid)
{
    return Narrow(vela::GuidUtils::ToString(guid));
}

void PrintPropertyChange(const vela::NdbPropertyChangeBase& change, std::ostream& out)
{
    out << "    " << Narrow(change.GetPropertyName()) << ": leading field " << change.GetLeadingField()
        << ", property GUID " << GuidText(change.GetPropertyGuid()) << ", owner class "
        << Narrow(change.GetOwnerClassId().GetClassName()) << ' ' << GuidText(change.GetOwnerClassId().GetGuid());
    if (const auto* added = dynamic_cast<const vela::NdbAddPropertyChange*>(&change))
        out << ", added with first code " << added->GetFirstCode() << ", second code " << added->GetSecondCode()
            << ", first byte " << int(added->GetFirstByte()) << ", second byte " << int(added->GetSecondByte());
    out << '\n';
}

const host::HostCommandRegistrar registrar({
    "registrations",
    "",
    "what the library registered while it loaded: handlers, upgraders, class-schema changes",
    [](const std::vector<std::string>&, std::ostream& out, std::ostream&)
    {
        const auto* handlers = qx::ElementTransformationHandlerManager::GetInstance();
        out << "transformation handlers:\n";
        for (const auto& handler : handlers->GetHandlers())
            out << "  " << Narrow(handlers->GetTypeName(*handler)) << '\n';
        out << "document upgraders:\n";
        int position = 0;
        for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
            out << "  " << ++position << ' ' << GuidText(upgrader->GetId()) << ' ' << Narrow(upgrader->GetName())
                << '\n';
        out << "class-schema changes:\n";
        for (const auto& insertion : vela::NdbUpgradeManager::GetInstance()->GetInsertions())
        {
            out << "  " << Narrow(insertion.classId.GetClassName()) << ' ' << GuidText(insertion.classId.GetGuid())
                << " to schema version " << insertion.change.GetVersion() << '\n';
            for (const auto& change : insertion.change.GetPropertyChanges())
                PrintPropertyChange(*change, out);
        }
        return 0;
    },
});
} // namespace
