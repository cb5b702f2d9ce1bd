// The platform's user transaction: a journal of what it changes in the document, put back when not committed.
#include "VelaModel/UserTransaction.h"

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"
#include "VelaModel/DocumentJournal.h"

namespace vela
{
namespace
{
// Opens a journal on the document when a transaction is constructed and rolls it back in the
// destructor unless Commit came first. Beside this, one static list notes how recent transactions
// ended. A transaction finds its entry there by number, since old entries are dropped from the
// front.
struct RecordList
{
    std::deque<UserTransaction::Record> kept;
    std::uint64_t dropped = 0; ///< records let go from the front to stay within the limit

    UserTransaction::Record* Find(std::uint64_t number)
    {
        // With 3 dropped and 5 kept, number 4 is kept[1], while 2 and 8 give null. Testing against
        // dropped first stops the unsigned subtraction from wrapping.
        return number >= dropped && number - dropped < kept.size() ? &kept[number - dropped] : nullptr;
    }
};

RecordList& Records()
{
    static RecordList records;
    return records;
}

const testcontrol::ResetRegistrar reset(
    []
    {
        Records() = RecordList();
        UserTransaction::failures = {};
    });
} // namespace

IUserTransaction::~IUserTransaction() = default;

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* document, const std::wstring& name, bool undoable)
{
    // The cast also gives null for a null document, so that case returns an empty owner too.
    auto* concrete = dynamic_cast<Document*>(document);
    if (!concrete || UserTransaction::failures.create)
        return OwnerPtr<IUserTransaction>();
    return MakeOwner<UserTransaction>(*concrete, name, undoable);
}

UserTransaction::UserTransaction(Document& document, const std::wstring& name, bool undoable)
    : document(document), name(name), journal(new DocumentJournal(document)), modifiedBefore(document.IsModified()),
      recordNumber(Records().dropped + Records().kept.size())
{
    RecordList& records = Records();
    // recordNumber was worked out before this push and so names the new entry: 3 dropped and 5
    // kept give 8, found at kept[5].
    records.kept.push_back({name, undoable, false, false});
    if (records.kept.size() > RecordLimit)
    {
        records.kept.pop_front();
        ++records.dropped;
    }
}

UserTransaction::~UserTransaction()
{
    if (committed)
        return;
    std::string error;
    if (!journal->Rollback(error))
        // A state that cannot be read back leaves that object as it was; everything else is restored.
        DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__,
                                                             "vela::UserTransaction::~UserTransaction",
                                                             StringUtil::FromUtf8(error), L"vela", L"2026-12-25");
    // The flag is put back even when Rollback reported an error.
    document.modified = modifiedBefore;
    if (UserTransaction::Record* record = Records().Find(recordNumber))
        record->rolledBack = true;
}

bool UserTransaction::Commit()
{
    if (committed)
        return false;
    committed = true;
    // Letting the journal go without a rollback keeps the changes; the destructor sees committed
    // and never touches the null pointer.
    journal.reset();
    if (UserTransaction::Record* record = Records().Find(recordNumber))
        record->committed = true;
    return true;
}

UserTransaction::Failures UserTransaction::failures;

const std::deque<UserTransaction::Record>& UserTransaction::GetRecords()
{
    return Records().kept;
}
} // namespace vela
