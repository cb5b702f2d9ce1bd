// The platform's user transaction: a snapshot of the whole document, put back when not committed.
#pragma once

#include "VelaModelInterface/IUserTransaction.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace vela
{
class Document;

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
    /// Rolls the document back unless the transaction was committed.
    ~UserTransaction() override;

    bool Commit() override;
    const std::wstring& GetName() const override { return name; }

    /// Every transaction opened since the last reset, in order.
    static const std::vector<Record>& GetRecords();
    struct Failures
    {
        /// IUserTransaction::Create answers empty.
        bool create = false;
    };
    static Failures failures;

private:
    Document& document;
    std::wstring name;
    nlohmann::json snapshot;
    bool modifiedBefore;
    bool committed = false;
    std::size_t recordIndex;
};
} // namespace vela
