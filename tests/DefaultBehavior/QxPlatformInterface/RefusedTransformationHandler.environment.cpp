// A handler manager that refuses the library's handler (QX_REFUSE_TRANSFORMATION_HANDLERS set before the
// library loads) leaves every other registration as it is.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "Support/LoadTimeSteps.h"
#include "VelaDatabase/NdbUpgradeManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(RefusedTransformationHandler, OtherRegistrationsAreUnaffected)
{
    EXPECT_TRUE(qx::ElementTransformationHandlerManager::GetInstance()->GetHandlers().empty());
    EXPECT_EQ(1u, vela::NdbUpgradeManager::GetInstance()->GetInsertions().size());
    // The upgraders and the change arrive as they do when the handler is accepted.
    EXPECT_EQ(qxtest::ExpectedLoadTimeSteps(L"transformation handler refused qx::StructureFloorTransformationHandler"),
              qxtest::LoadTimeSteps());
}
} // namespace
