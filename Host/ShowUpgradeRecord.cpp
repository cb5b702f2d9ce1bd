// "show": the file's upgrade record, each upgrader named when this process knows it.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "VelaDatabase/DocUpgradeRecord.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"

namespace
{
// Searches the upgraders registered in this process for the id. A record may list an upgrader that
// is not registered here, and its row then shows the GUID with the fallback text.
std::wstring NameOf(const GUID& id)
{
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetId() == id)
            return upgrader->GetName();
    return L"(not known here)";
}

// The lowest order of the printers, so the upgrade record heads the output.
const host::ShowPrinterRegistrar printer({
    100,
    [](vela::Document& document, std::ostream& out)
    {
        const vela::DocUpgradeRecord* record = vela::DocUpgradeRecord::Of(&document);
        // A document without a record and one with an empty record both print a count of 0.
        const std::size_t count = record ? record->GetAll().size() : 0;
        out << "upgrade record: " << count << (count == 1 ? " upgrader" : " upgraders") << '\n';
        if (record)
            for (const GUID& id : record->GetAll())
                out << "  " << host::Narrow(vela::GuidUtils::ToString(id)) << ' ' << host::Narrow(NameOf(id)) << '\n';
    },
});
} // namespace
