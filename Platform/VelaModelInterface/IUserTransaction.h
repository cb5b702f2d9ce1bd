// A user transaction: the changes made while it is open are kept only when it is committed.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IDocument;

class VELA_API IUserTransaction
{
public:
    virtual ~IUserTransaction();

    /// Opens a transaction on the document. Destroying it uncommitted puts the document back as it was
    /// when the transaction opened; pointers to its elements taken before do not survive that. Empty for
    /// a null document or one the platform cannot roll back.
    /// The platform keeps no undo history; undoable is recorded as given.
    static OwnerPtr<IUserTransaction> Create(IDocument* document, const std::wstring& name, bool undoable);

    /// Keeps the changes; false when the transaction was already committed.
    virtual bool Commit() = 0;
    virtual const std::wstring& GetName() const = 0;
};
} // namespace vela
