// "registrations": what the library registered with the platform while it loaded, in the order received.
#include "HostCommand.h"

#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "VelaDatabase/NdbAddPropertyChange.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDatabase/NdbUpgradeManager.h"
#include "VelaFoundation/LoadSequence.h"

namespace
{
using host::Narrow;

// Registers "registrations", which walks the load record and prints the registrations in the order
// they were noted. A step in the record is only text, so PrintRegistrations reads its kind from
// the prefix and takes the details from the matching manager, moving a separate index forward for
// each kind. This holds only while each manager keeps its entries in the order in which it noted
// them.
std::string GuidText(const GUID& guid)
{
    return Narrow(vela::GuidUtils::ToString(guid));
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    // A text shorter than the prefix simply compares unequal, since compare stops at the end of
    // the text, so no length check is needed.
    return text.compare(0, prefix.size(), prefix) == 0;
}

void PrintPropertyChange(const vela::NdbPropertyChangeBase& change, std::ostream& out)
{
    out << "    " << Narrow(change.GetPropertyName()) << ": leading field " << change.GetLeadingField()
        << ", property GUID " << GuidText(change.GetPropertyGuid()) << ", owner class "
        << Narrow(change.GetOwnerClassId().GetClassName()) << ' ' << GuidText(change.GetOwnerClassId().GetGuid());
    // For an added property the codes and bytes follow on the same line; the bytes are cast to int
    // so that they print as numbers and not as characters.
    if (const auto* added = dynamic_cast<const vela::NdbAddPropertyChange*>(&change))
        out << ", added with first code " << added->GetFirstCode() << ", second code " << added->GetSecondCode()
            << ", first byte " << int(added->GetFirstByte()) << ", second byte " << int(added->GetSecondByte());
    out << '\n';
}

void PrintInsertion(const vela::NdbUpgradeManager::Insertion& insertion, std::ostream& out)
{
    out << "  class-schema change " << Narrow(insertion.classId.GetClassName()) << ' '
        << GuidText(insertion.classId.GetGuid()) << " to schema version " << insertion.change.GetVersion() << '\n';
    for (const auto& change : insertion.change.GetPropertyChanges())
        PrintPropertyChange(*change, out);
}

/// Each manager notes a registration in the load record when it keeps it, so the n-th note of a kind is the
/// n-th entry the manager holds; notes of other steps (group names, the version separator) are no registrations.
void PrintRegistrations(std::ostream& out)
{
    const auto* handlers = qx::ElementTransformationHandlerManager::GetInstance();
    const auto& upgraders = vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders();
    const auto& insertions = vela::NdbUpgradeManager::GetInstance()->GetInsertions();
    std::size_t handler = 0, upgrader = 0, insertion = 0;
    const std::wstring refusedHandler = L"transformation handler refused ";
    for (const std::wstring& step : vela::LoadSequence::Get())
    {
        // This has to be tested before the plain handler prefix, which a refused step also starts
        // with. Otherwise a refusal would use up the next kept handler, and the handler lines
        // after it would be one entry off.
        if (StartsWith(step, refusedHandler))
            out << "  transformation handler " << Narrow(step.substr(refusedHandler.size())) << ": refused\n";
        else if (StartsWith(step, L"transformation handler ") && handler < handlers->GetHandlers().size())
            out << "  transformation handler " << Narrow(handlers->GetTypeName(*handlers->GetHandlers()[handler++]))
                << '\n';
        else if (StartsWith(step, L"upgrader ") && upgrader < upgraders.size())
        {
            // The index is raised before it is printed, so the upgrader at index 0 is shown as
            // number 1.
            const vela::NdbDocUpgrader& registered = *upgraders[upgrader++];
            out << "  document upgrader " << upgrader << ' ' << GuidText(registered.GetId()) << ' '
                << Narrow(registered.GetName()) << '\n';
        }
        else if (StartsWith(step, L"class-schema change ") && insertion < insertions.size())
            PrintInsertion(insertions[insertion++], out);
    }
}

// The empty argument text gives the counts 0 and 0, so "registrations x" is a usage error and the
// function below is not run.
const host::HostCommandRegistrar registrar({
    "registrations",
    "",
    "what the library registered while it loaded, in order: handler, document upgraders, class-schema change",
    [](const std::vector<std::string>&, std::ostream& out, std::ostream&)
    {
        out << "registrations, in the order the platform received them:\n";
        PrintRegistrations(out);
        return 0;
    },
});
} // namespace
