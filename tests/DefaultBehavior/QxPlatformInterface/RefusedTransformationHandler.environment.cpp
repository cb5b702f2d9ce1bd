// A handler manager that refuses the library's handler (QX_REFUSE_TRANSFORMATION_HANDLERS set before the
// library loads) leaves every other registration as it is.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "Support/LoadTimeSteps.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDatabase/NdbUpgradeManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(RefusedTransformationHandler, OtherRegistrationsAreUnaffected)
{
    EXPECT_TRUE(qx::ElementTransformationHandlerManager::GetInstance()->GetHandlers().empty());
    const auto& upgraders = vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders();
    ASSERT_EQ(1u, upgraders.size());
    EXPECT_EQ(L"DocUpgrade0", upgraders[0]->GetName());
    EXPECT_EQ(1u, vela::NdbUpgradeManager::GetInstance()->GetInsertions().size());
    EXPECT_EQ(qxtest::ExpectedLoadTimeSteps(L"transformation handler refused qx::StructureFloorTransformationHandler"),
              qxtest::LoadTimeSteps());
}
} // namespace
