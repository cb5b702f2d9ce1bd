// A committed and a rolled-back transaction around one edit of a document of N elements, beside the edit alone.
#include "BenchSizes.h"

#include "VelaModel/Document.h"
#include "VelaModelInterface/IUserTransaction.h"

namespace
{
/// A document of count elements, and the edit: renaming one of them, found by its id.
struct EditedDocument
{
    explicit EditedDocument(std::int64_t count)
    {
        const std::vector<vela::UniIdentity> uids = qxbench::Identities(16);
        for (std::int64_t i = 0; i < count; ++i)
            target = document.AddElement(vela::MakeOwner<vela::Element>(uids[i % uids.size()], L"element"));
        target = vela::ElementId(target.AsInt64() / 2);
    }

    void Edit()
    {
        document.GetElement(target)->GetBasicInformation()->SetName((flip = !flip) ? L"edited" : L"element");
    }

    vela::Document document{vela::DocumentKind::Project};
    vela::ElementId target;
    bool flip = false;
};

void Transaction(benchmark::State& state, bool commit)
{
    EditedDocument edited(state.range(0));
    for (auto _ : state)
    {
        auto transaction = vela::IUserTransaction::Create(&edited.document, L"edit", true);
        edited.Edit();
        if (commit)
            transaction->Commit();
    }
}

void EditAlone(benchmark::State& state)
{
    EditedDocument edited(state.range(0));
    for (auto _ : state)
        edited.Edit();
}

BENCHMARK_CAPTURE(Transaction, Committed, true)->Name("TransactionCommitted")->Apply(qxbench::Decades);
BENCHMARK(EditAlone)->Name("TransactionCommitted/baseline")->Apply(qxbench::Decades);
BENCHMARK_CAPTURE(Transaction, RolledBack, false)->Name("TransactionRolledBack")->Apply(qxbench::Decades);
BENCHMARK(EditAlone)->Name("TransactionRolledBack/baseline")->Apply(qxbench::Decades);
} // namespace
