// What the library registers while it loads: the nine upgraders, the class-schema change, the handler,
// and the order of every load-time step.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "QxModelBase/QxSimplifiedParameterOverrider.h"
#include "Support/LoadTimeSteps.h"
#include "VelaDatabase/NdbAddPropertyChange.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDatabase/NdbUpgradeManager.h"

#include <gtest/gtest.h>

namespace
{
// The id is kept as text and compared character by character, so the braces and upper-case digits
// have to match what GuidUtils::ToString returns.
struct UpgraderRow
{
    std::wstring guid;
    std::wstring name;
};

// The nine rows, in registration order.
const std::vector<UpgraderRow> Upgraders = {
    {L"{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA}", L"DoorOrWindowDocUpgrade20200831"},
    {L"{7E47911F-24E6-4DCD-B76C-839712D223D1}", L"UpdateKPACategory20201021"},
    {L"{7B3959BE-AF26-470B-8228-0886ADCE42EC}", L"MasonryWallDocUpgrade20200815"},
    {L"{693A01D5-F31D-4235-9FB7-88074E0C2386}", L"interactionComponentsUpgrader20210203"},
    {L"{61CF6094-3FC8-4C52-BB84-1BD86F962EF1}", L"updateSiteArea20201110"},
    {L"{E5D43B29-80E1-4970-863D-AD34933342ED}", L"WallDocUpgrade20200815"},
    {L"{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6}", L"StructurePlateDocUpgrade20210121"},
    {L"{1F83A2B5-CA0E-4C6A-921C-27D0163748E1}", L"updateTopography20201112"},
    {L"{F0060020-471A-4046-893E-84B0E76F7829}", L"DocUpgrade0"},
};

TEST(LoadTimeRegistrations, UpgradersInTableOrderWithTheirGuidsAndNames)
{
    std::vector<UpgraderRow> registered;
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        registered.push_back({vela::GuidUtils::ToString(upgrader->GetId()), upgrader->GetName()});
    // Stops the test on a size mismatch, because the loop runs over the registered rows and would
    // read past the end of the table if there were more of them.
    ASSERT_EQ(Upgraders.size(), registered.size());
    for (std::size_t i = 0; i < registered.size(); ++i)
    {
        // Counts from one, so a failure in the DocUpgrade0 row is reported as 9 although its index
        // is 8.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Upgraders[i].guid, registered[i].guid);
        EXPECT_EQ(Upgraders[i].name, registered[i].name);
    }
    // An upgrader that never entered the list would not show in the comparison above, so the
    // refusals are checked separately.
    EXPECT_TRUE(vela::NdbDocUpgradeManager::GetInstance()->GetRefusals().empty());
}

TEST(LoadTimeRegistrations, ClassSchemaChangeOfTheOverriderWithItsTwoRecords)
{
    const auto& insertions = vela::NdbUpgradeManager::GetInstance()->GetInsertions();
    // Must be fatal, as the lines below read element 0.
    ASSERT_EQ(1u, insertions.size());
    const vela::ClassId& overrider = qx::QxSimplifiedParameterOverrider::GetClassId();
    EXPECT_EQ(overrider, insertions[0].classId);
    EXPECT_EQ(2u, insertions[0].change.GetVersion());
    struct Record
    {
        std::int32_t leading;
        std::wstring name;
        std::int32_t firstCode, secondCode;
        int firstByte, secondByte;
    };
    // Rows follow the order of the change's records: the first expected row is checked against
    // record 0, the second against record 1.
    const Record expected[] = {
        {0, L"OverridingShouldGetValidator", 1, 1, 3, 1},
        {0, L"OverridedValidator", 9, 16, 0, 0},
    };
    const auto& records = insertions[0].change.GetPropertyChanges();
    ASSERT_EQ(2u, records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        // The cast gives null for a record of another kind, and the fatal check after it keeps the
        // getters from being called on null.
        const auto* added = dynamic_cast<const vela::NdbAddPropertyChange*>(records[i].get());
        ASSERT_NE(nullptr, added);
        EXPECT_EQ(expected[i].leading, added->GetLeadingField());
        EXPECT_EQ(expected[i].name, added->GetPropertyName());
        EXPECT_EQ(vela::GuidUtils::GetInvalid(), added->GetPropertyGuid());
        // Each record names its owner itself, and it has to be the same class that the insertion
        // was registered for.
        EXPECT_EQ(overrider, added->GetOwnerClassId());
        EXPECT_EQ(expected[i].firstCode, added->GetFirstCode());
        EXPECT_EQ(expected[i].secondCode, added->GetSecondCode());
        EXPECT_EQ(expected[i].firstByte, added->GetFirstByte());
        EXPECT_EQ(expected[i].secondByte, added->GetSecondByte());
    }
}

TEST(LoadTimeRegistrations, OneStructuralFloorHandler)
{
    const auto* manager = qx::ElementTransformationHandlerManager::GetInstance();
    // Fatal for the same reason as the other size checks: the next line takes the first handler.
    ASSERT_EQ(1u, manager->GetHandlers().size());
    EXPECT_EQ(L"qx::StructureFloorTransformationHandler", manager->GetTypeName(*manager->GetHandlers()[0]));
}

TEST(LoadTimeRegistrations, StepsRunInTheirFixedOrder)
{
    // The whole sequence is compared, so a missing, extra or moved step fails even if everything
    // got registered.
    EXPECT_EQ(qxtest::ExpectedLoadTimeSteps(L"transformation handler qx::StructureFloorTransformationHandler"),
              qxtest::LoadTimeSteps());
}
} // namespace
