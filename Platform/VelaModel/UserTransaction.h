// The platform's user transaction: a journal of what it changes in the document, put back when not committed.
#pragma once

#include "VelaModelInterface/IUserTransaction.h"

#include <deque>
#include <memory>

namespace vela
{
class Document;
class DocumentJournal;

class VELA_API UserTransaction : public IUserTransaction
{
public:
    /// What became of each transaction opened since the last reset.
    struct Record
    {
        std::wstring name;
        bool undoable = false;
        bool committed = false;
        bool rolledBack = false;
    };

    UserTransaction(Document& document, const std::wstring& name, bool undoable);
    UserTransaction(const UserTransaction&) = delete;
    UserTransaction& operator=(const UserTransaction&) = delete;
    /// Rolls the document back unless the transaction was committed: elements the transaction added go, deleted
    /// ones come back at their addresses, and every element, the category library and each part that was handed
    /// out for change while the transaction was open gets back its state from before. Changes made through
    /// pointers to elements taken before the transaction opened are not seen, and stay.
    ~UserTransaction() override;

    bool Commit() override;
    const std::wstring& GetName() const override { return name; }

    /// The transactions opened since the last reset, in order; the last RecordLimit of them.
    static const std::deque<Record>& GetRecords();
    static constexpr std::size_t RecordLimit = 1000;
    struct Failures
    {
        /// IUserTransaction::Create answers empty.
        bool create = false;
    };
    static Failures failures;

private:
    Document& document;
    std::wstring name;
    std::unique_ptr<DocumentJournal> journal;
    bool modifiedBefore;
    bool committed = false;
    std::uint64_t recordNumber; ///< counted over every record made since the last reset
};
} // namespace vela
