// What "open" adds about the upgrades run on opening, and saving the upgraded document elsewhere.
#include "OpenedUpgrades.h"

#include "HostCommand.h"
#include "ProjectFiles.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModel/Document.h"

namespace host
{
// Reports the upgrader runs held by NdbDocUpgradeManager, and writes an opened document to another
// path through SaveProject. The count covers completed runs only: with two completed and one
// failed it prints 2, followed by three lines in the order the runs are held.
void PrintUpgradesRun(std::ostream& out)
{
    const auto& runs = vela::NdbDocUpgradeManager::GetInstance()->GetRuns();
    std::size_t completed = 0;
    for (const auto& run : runs)
        completed += run.completed;
    out << "upgraders run: " << completed << '\n';
    for (const auto& run : runs)
    {
        const std::string line = Narrow(run.name) + ' ' + Narrow(vela::GuidUtils::ToString(run.id));
        if (run.completed)
            out << "  " << line << '\n';
        else
            out << "upgrader failed: " << line << ": " << Narrow(run.failure) << '\n';
    }
}

bool SaveOpenedAs(const vela::IDocument& document, const std::wstring& path)
{
    // Saving needs the concrete Document; any other implementation of the interface ends in false.
    const auto* stored = dynamic_cast<const vela::Document*>(&document);
    if (!stored)
        return false;
    const auto* openDocuments = qx::QxOpenDocumentManager::GetInstance();
    std::wstring identifier;
    // The entry is matched by the document's address; without a match the identifier stays empty.
    for (const auto& opened : openDocuments->GetDocuments())
        if (opened.document == &document)
            identifier = opened.projectUniqueIdentifier;
    return SaveProject(*stored, path, openDocuments->GetAppVersion(), identifier);
}
} // namespace host
