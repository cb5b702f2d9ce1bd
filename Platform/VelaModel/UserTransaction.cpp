// The platform's user transaction: a snapshot of the whole document, put back when not committed.
#include "VelaModel/UserTransaction.h"

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"

namespace vela
{
namespace
{
std::vector<UserTransaction::Record>& Records()
{
    static std::vector<UserTransaction::Record> records;
    return records;
}

const testcontrol::ResetRegistrar reset(
    []
    {
        Records().clear();
        UserTransaction::failures = {};
    });
} // namespace

IUserTransaction::~IUserTransaction() = default;

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* document, const std::wstring& name, bool undoable)
{
    auto* concrete = dynamic_cast<Document*>(document);
    if (!concrete || UserTransaction::failures.create)
        return OwnerPtr<IUserTransaction>();
    return MakeOwner<UserTransaction>(*concrete, name, undoable);
}

UserTransaction::UserTransaction(Document& document, const std::wstring& name, bool undoable)
    : document(document), name(name), snapshot(document.ToJson()), modifiedBefore(document.IsModified()),
      recordIndex(Records().size())
{
    Records().push_back({name, undoable, false, false});
}

UserTransaction::~UserTransaction()
{
    if (committed)
        return;
    try
    {
        document.FromJson(snapshot);
        document.modified = modifiedBefore;
        if (recordIndex < Records().size())
            Records()[recordIndex].rolledBack = true;
    }
    catch (const std::exception& error)
    {
        // A kind that cannot be loaded back leaves the document as the failed load left it.
        DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
            __FILE__, __LINE__, "vela::UserTransaction::~UserTransaction", StringUtil::FromUtf8(error.what()), L"vela",
            L"2026-12-25");
    }
}

bool UserTransaction::Commit()
{
    if (committed)
        return false;
    committed = true;
    if (recordIndex < Records().size())
        Records()[recordIndex].committed = true;
    return true;
}

UserTransaction::Failures UserTransaction::failures;

const std::vector<UserTransaction::Record>& UserTransaction::GetRecords()
{
    return Records();
}
} // namespace vela
