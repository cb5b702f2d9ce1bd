// Fill patterns of a document: found by exact name, created once per name, their data replaced and stored.
#include "Support/PlatformTest.h"

#include "VelaModel/FillPatternData.h"
#include "VelaModelInterface/IFillPattern.h"
#include "VelaModelInterface/IUserTransaction.h"

#include <nlohmann/json.hpp>

namespace
{
// Checks that a document holds one fill pattern per name, that lookup stays right while patterns
// are deleted, rolled back and loaded, and that pattern data survive storing. `Data` supplies the
// input: a single pattern line whose numbers are fixed except `deltaY`, the fifth, so that two
// sets of data under one name can be told apart, as 1.0 and 7.0. Patterns are made and found
// through static functions that take the document. The pointers they return are to elements of
// that document, which can be deleted through it.
vela::OwnerPtr<vela::IFillPatternData> Data(const std::wstring& name, double deltaY)
{
    return vela::MakeOwner<vela::FillPatternData>(
        name, L"d", std::vector<vela::FillPatternLine>{{45.0, 1.0, 2.0, 0.5, deltaY, {3.0, -1.0}}});
}

class FillPatternTest : public qxtest::ProjectDocumentTest
{
};

TEST_F(FillPatternTest, FoundByExactNameAndCreatedOncePerName)
{
    vela::IFillPattern* cross = vela::IFillPattern::Create(document.get(), Data(L"CROSS", 1.0));
    ASSERT_NE(nullptr, cross);
    EXPECT_EQ(cross, vela::IFillPattern::GetFillPatternByName(document.get(), L"CROSS"));
    EXPECT_EQ(nullptr, vela::IFillPattern::GetFillPatternByName(document.get(), L"cross"));
    // A name already in use gives null, not the pattern that holds it, so a caller who wants to
    // reuse one has to look it up first.
    EXPECT_EQ(nullptr, vela::IFillPattern::Create(document.get(), Data(L"CROSS", 2.0)));
    // Missing data or a missing document is answered with null as well, without an exception.
    EXPECT_EQ(nullptr, vela::IFillPattern::Create(document.get(), nullptr));
    EXPECT_EQ(nullptr, vela::IFillPattern::Create(nullptr, Data(L"X", 1.0)));
    EXPECT_EQ(nullptr, vela::IFillPattern::GetFillPatternByName(nullptr, L"CROSS"));

    EXPECT_FALSE(cross->SetFillPatternData(nullptr));
    // The new data carry the pattern's own name, which does not count as a clash with itself.
    EXPECT_TRUE(cross->SetFillPatternData(Data(L"CROSS", 7.0)));
    EXPECT_EQ(7.0, cross->GetFillPatternData()->GetLines().at(0).deltaY);
}

TEST_F(FillPatternTest, LookupFollowsDeletesRollbacksAndLoads)
{
    const auto find = [&](const wchar_t* name)
    { return vela::IFillPattern::GetFillPatternByName(document.get(), name); };
    vela::IFillPattern* cross = vela::IFillPattern::Create(document.get(), Data(L"CROSS", 1.0));
    ASSERT_EQ(cross, find(L"CROSS"));
    const nlohmann::json withCross = document->ToJson();
    {
        // Nothing commits this transaction, so its destruction at the end of the block rolls back
        // both the creation of SOLID and the deletion of CROSS.
        auto transaction = vela::IUserTransaction::Create(document.get(), L"t", false);
        ASSERT_NE(nullptr, transaction);
        ASSERT_NE(nullptr, vela::IFillPattern::Create(document.get(), Data(L"SOLID", 1.0)));
        ASSERT_TRUE(document->DeleteElement(dynamic_cast<vela::IElement*>(cross)->GetElementId()));
        EXPECT_EQ(nullptr, find(L"CROSS"));
        EXPECT_NE(nullptr, find(L"SOLID"));
    }
    // The rollback restores the very object that was deleted: lookup gives the pointer taken
    // before the transaction.
    EXPECT_EQ(cross, find(L"CROSS"));
    EXPECT_EQ(nullptr, find(L"SOLID"));

    vela::IFillPattern::Create(document.get(), Data(L"SOLID", 1.0));
    ASSERT_NE(nullptr, find(L"SOLID"));
    // The state was stored before this SOLID was made, so loading has to take it out of the lookup
    // too. CROSS is then checked only for being found, not against the old pointer.
    document->FromJson(withCross);
    EXPECT_EQ(nullptr, find(L"SOLID"));
    EXPECT_NE(nullptr, find(L"CROSS"));
}

TEST_F(FillPatternTest, StoredWithEveryLineAndSetting)
{
    auto data = Data(L"AR-RROOF", 1.5);
    data->SetScale(0.25);
    data->SetAngle(-45.0);
    data->SetPatternFlag(true);
    vela::IFillPattern::Create(document.get(), std::move(data));

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(document->ToJson());
    const vela::IFillPattern* pattern = vela::IFillPattern::GetFillPatternByName(&restored, L"AR-RROOF");
    ASSERT_NE(nullptr, pattern);
    const vela::IFillPatternData* stored = pattern->GetFillPatternData();
    EXPECT_EQ(L"d", stored->GetDescription());
    EXPECT_EQ(0.25, stored->GetScale());
    EXPECT_EQ(-45.0, stored->GetAngle());
    EXPECT_TRUE(stored->GetPatternFlag());
    // The 1.5 is the `deltaY` passed to `Data`; the other numbers are the ones fixed there.
    EXPECT_EQ((std::vector<vela::FillPatternLine>{{45.0, 1.0, 2.0, 0.5, 1.5, {3.0, -1.0}}}), stored->GetLines());
}
} // namespace
