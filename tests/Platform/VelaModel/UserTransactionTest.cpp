// User transactions: committed changes stay, an uncommitted transaction puts the whole document back.
#include "Support/PlatformTest.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/FillPatternData.h"
#include "VelaModelInterface/IFillPattern.h"
#include "VelaModel/UserTransaction.h"

#include <nlohmann/json.hpp>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using vela::UserTransaction;

class UserTransactionTest : public qxtest::ProjectDocumentTest
{
protected:
    // Touches the elements, a fill pattern and the category tree, so a rollback has more to undo
    // than the element list.
    void Change()
    {
        document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_DOOR, L"门"));
        vela::IFillPattern::Create(
            document.get(), vela::MakeOwner<vela::FillPatternData>(L"P", L"", std::vector<vela::FillPatternLine>{}));
        auto* tree = document->GetCategoryLibrary()->GetConcreteUidTree();
        tree->AddChild(tree->GetRootUid(), V::BICU_STAIR);
    }
};

TEST_F(UserTransactionTest, UncommittedTransactionPutsTheDocumentBack)
{
    document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_WINDOW, L"窗"));
    // Adding the window may have marked the document modified. Clearing the flag here gives the
    // rollback a known state to return to, checked below.
    document->SetModified(false);
    const nlohmann::json before = document->ToJson();
    {
        // The block ends the transaction's life without a Commit, and that is what triggers the
        // rollback. The comparisons must therefore come after the closing brace.
        auto transaction = vela::IUserTransaction::Create(document.get(), L"t", false);
        ASSERT_NE(nullptr, transaction);
        Change();
        // Shows that the change is visible in the JSON; otherwise the equality after the block
        // would prove nothing.
        EXPECT_NE(before, document->ToJson());
    }
    EXPECT_EQ(before, document->ToJson());
    EXPECT_FALSE(document->IsModified());
    // The record outlives its transaction. The assertion stops the test before an empty list is
    // indexed.
    ASSERT_EQ(1u, UserTransaction::GetRecords().size());
    EXPECT_TRUE(UserTransaction::GetRecords()[0].rolledBack);
    EXPECT_FALSE(UserTransaction::GetRecords()[0].committed);
}

TEST_F(UserTransactionTest, CommittedChangesStay)
{
    nlohmann::json changed;
    {
        auto transaction = vela::IUserTransaction::Create(document.get(), L"名字", true);
        Change();
        // Taken before Commit, so the comparison after the block covers both the commit and the
        // destruction of the transaction.
        changed = document->ToJson();
        EXPECT_TRUE(transaction->Commit());
        // A transaction commits once; the second call is refused and, as the record below shows,
        // does not undo the first.
        EXPECT_FALSE(transaction->Commit());
    }
    EXPECT_EQ(changed, document->ToJson());
    ASSERT_EQ(1u, UserTransaction::GetRecords().size());
    const UserTransaction::Record& record = UserTransaction::GetRecords()[0];
    EXPECT_EQ(L"名字", record.name);
    EXPECT_TRUE(record.undoable);
    EXPECT_TRUE(record.committed);
    EXPECT_FALSE(record.rolledBack);
}

TEST_F(UserTransactionTest, RollbackKeepsElementsWhereTheyWere)
{
    const vela::ElementId untouched = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_WINDOW, L"窗"));
    const vela::ElementId edited = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_WINDOW, L"旧"));
    const vela::ElementId deleted = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_STAIR, L"楼梯"));
    // The addresses are kept because equal content is not enough: after a rollback, each id must
    // lead to the very same object, even for the deleted element.
    const vela::IElement* addresses[] = {document->GetElement(untouched), document->GetElement(edited),
                                         document->GetElement(deleted)};
    const nlohmann::json before = document->ToJson();
    // Both rounds use one document, so the second starts from what the first rollback restored,
    // and the same snapshot and addresses serve for both.
    for (const bool nested : {false, true})
    {
        SCOPED_TRACE(nested ? "an inner transaction committed inside" : "one transaction");
        vela::ElementId added;
        {
            auto outer = vela::IUserTransaction::Create(document.get(), L"outer", false);
            // Declared after outer, so it is destroyed first, as nested transactions need.
            auto inner = nested ? vela::IUserTransaction::Create(document.get(), L"inner", false) : nullptr;
            document->GetElement(edited)->GetBasicInformation()->SetName(L"新");
            // The edit changes the category as well as the name, so the element also has to return
            // from the doors to the windows.
            document->GetElement(edited)->GetBasicInformation()->SetCategoryUid(V::BICU_DOOR);
            EXPECT_TRUE(document->DeleteElement(deleted));
            added = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_DOOR, L"门"));
            if (inner)
            {
                // This commit holds only within the outer transaction, which ends uncommitted and
                // takes back the inner one's changes too.
                EXPECT_TRUE(inner->Commit());
            }
        }
        EXPECT_EQ(before, document->ToJson());
        EXPECT_EQ(addresses[0], document->GetElement(untouched));
        EXPECT_EQ(addresses[1], document->GetElement(edited));
        EXPECT_EQ(addresses[2], document->GetElement(deleted));
        EXPECT_EQ(nullptr, document->GetElement(added)); // gone from the lookups too, not only from the walks
    }
}

TEST_F(UserTransactionTest, RollbackPutsAnEmptySlotBackUnderItsCategory)
{
    // The slot has an id but no element, so the category's list shows it as a null entry. It is
    // made before the window and so comes first.
    const vela::ElementId slot = document->AddEmptyElementSlot(V::BICU_WINDOW);
    const vela::ElementId window = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_WINDOW, L"窗"));
    // The rolled-back round has to run first: it puts the slot back, so the committed round can
    // delete it again. In the other order the second deletion would find no slot.
    for (const bool committed : {false, true})
    {
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        {
            auto transaction = vela::IUserTransaction::Create(document.get(), L"t", false);
            EXPECT_TRUE(document->DeleteElement(slot));
            if (committed)
            {
                EXPECT_TRUE(transaction->Commit());
            }
        }
        // Rolled back, the list is null and then the window; committed, only the window is left.
        const std::vector<vela::IElement*> expected =
            committed ? std::vector<vela::IElement*>{document->GetElement(window)}
                      : std::vector<vela::IElement*>{nullptr, document->GetElement(window)};
        EXPECT_EQ(expected, document->GetElementsByCategoryUid(V::BICU_WINDOW));
    }
}

TEST_F(UserTransactionTest, NoTransactionForANullDocumentOrOnDemand)
{
    EXPECT_EQ(nullptr, vela::IUserTransaction::Create(nullptr, L"t", true));
    // The switch is static and affects later calls, so it is set only after the null-document
    // case, which must fail for its own reason.
    UserTransaction::failures.create = true;
    EXPECT_EQ(nullptr, vela::IUserTransaction::Create(document.get(), L"t", true));
    // A refused creation leaves no record, unlike a transaction that was made and then rolled
    // back.
    EXPECT_TRUE(UserTransaction::GetRecords().empty());
}
} // namespace
