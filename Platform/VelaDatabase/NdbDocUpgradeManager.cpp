// The document upgrade manager: keeps the registered upgraders and brings documents up to date with them.
#include "VelaDatabase/NdbDocUpgradeManager.h"

#include "VelaDatabase/DocUpgradeRecord.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/LoadSequence.h"
#include "VelaFoundation/LoadTimeEntries.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/DocumentManager.h"

#include <optional>

namespace vela
{
namespace
{
// Ties upgraders to the two ways a document comes about: a new one is marked as having had them
// all, a loaded one runs those its record lacks. Upgraders sit in one list in registration order,
// which is also the order they run in. Refused registrations and routine runs are logged until the
// next reset.
const testcontrol::ResetRegistrar reset([] { NdbDocUpgradeManager::GetInstance()->Reset(); });

// The document manager makes and loads documents; the upgrades are this module's steps in both.
const bool steps = []
{
    // No routine runs here; the GUIDs are only recorded, so that a later load does not upgrade a
    // document that began as current.
    DocumentManager::RegisterNewDocumentStep([](Document& document)
                                             { NdbDocUpgradeManager::GetInstance()->RecordAllUpgraders(document); });
    DocumentManager::RegisterLoadStep([](Document& document)
                                      { NdbDocUpgradeManager::GetInstance()->UpgradeDocument(document); });
    return true;
}();

/// What the routine threw; nothing when it returned.
std::optional<std::string> RunRoutine(const NdbDocUpgrader& upgrader, Document& document)
{
    try
    {
        // The cast must come before the conversion to void*: the routine turns the address back
        // into an IDocument, which may lie at another address than the Document.
        upgrader.Run(static_cast<IDocument*>(&document));
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        return std::string(error.what());
    }
    catch (...)
    {
        return std::string("an exception of no standard type");
    }
}

std::string Describe(const GUID& id, const std::wstring& name, const std::string& cause)
{
    return "the upgrader " + StringUtil::ToUtf8(name) + " " + StringUtil::ToUtf8(GuidUtils::ToString(id)) +
           " failed: " + cause;
}
} // namespace

DocUpgradeFailed::DocUpgradeFailed(const GUID& id, const std::wstring& name, const std::string& cause)
    : std::runtime_error(Describe(id, name, cause)), id(id)
{
}

NdbDocUpgradeManager* NdbDocUpgradeManager::GetInstance()
{
    // Made on first use, so registrations during static initialisation work in whatever order the
    // source files are initialised.
    static NdbDocUpgradeManager manager;
    return &manager;
}

void NdbDocUpgradeManager::AddDocUpgrader(OwnerPtr<NdbDocUpgrader> upgrader)
{
    if (!upgrader)
    {
        refusals.push_back({GuidUtils::GetInvalid(), L"", L"no upgrader"});
        return;
    }
    // Compares GUIDs only; two upgraders may share a name.
    for (const auto& held : upgraders)
        if (held->GetId() == upgrader->GetId())
        {
            refusals.push_back({upgrader->GetId(), upgrader->GetName(), L"GUID registered already"});
            return;
        }
    LoadSequence::Note(L"upgrader " + upgrader->GetName());
    upgraders.push_back(std::move(upgrader));
}

void NdbDocUpgradeManager::RecordAllUpgraders(Document& document) const
{
    // A document without a record is passed over.
    if (DocUpgradeRecord* record = DocUpgradeRecord::Of(&document))
        for (const auto& upgrader : upgraders)
            record->Add(upgrader->GetId());
}

std::vector<const NdbDocUpgrader*> NdbDocUpgradeManager::UpgradeDocument(Document& document)
{
    std::vector<const NdbDocUpgrader*> ran;
    // Copied: a routine may register upgraders, which must not disturb this walk.
    std::vector<const NdbDocUpgrader*> pending;
    for (const auto& upgrader : upgraders)
        pending.push_back(upgrader.get());
    for (const NdbDocUpgrader* upgrader : pending)
    {
        // Fetched anew in each round, since an earlier routine may have replaced the record or
        // added to it.
        DocUpgradeRecord* record = DocUpgradeRecord::Of(&document);
        if (!record || record->Has(upgrader->GetId()))
            continue;
        // Logged before the routine starts, so a failed run leaves an entry too, with completed
        // still false.
        runs.push_back({upgrader->GetId(), upgrader->GetName(), false, L""});
        const std::optional<std::string> failure = RunRoutine(*upgrader, document);
        if (failure)
        {
            runs.back().failure = StringUtil::FromUtf8(*failure);
            // Upgraders that returned earlier stay recorded. If the first succeeds and the second
            // throws, another call on the same document starts with the second.
            throw DocUpgradeFailed(upgrader->GetId(), upgrader->GetName(), *failure);
        }
        runs.back().completed = true;
        // Looked up again: the routine may have replaced the document's state.
        DocUpgradeRecord::Of(&document)->Add(upgrader->GetId());
        ran.push_back(upgrader);
    }
    return ran;
}

void NdbDocUpgradeManager::Reset()
{
    // The first reset fixes the count that module loading reached and later ones cut back to it:
    // with 5 loaded and 2 added by a test, 5 remain. Pointers to the dropped upgraders, as
    // UpgradeDocument returns them, are then dead.
    DropEntriesAddedAfterLoad(upgraders, loadedCount);
    refusals.clear();
    runs.clear();
}
} // namespace vela
