// A handler manager that refuses the library's handler (QX_REFUSE_TRANSFORMATION_HANDLERS set before the
// library loads) leaves every other registration as it is.
#include "QxAidedModel/ElementTransformationHandlerManager.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaDatabase/NdbUpgradeManager.h"
#include "VelaFoundation/LoadSequence.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(RefusedTransformationHandler, OtherRegistrationsAreUnaffected)
{
    EXPECT_TRUE(qx::ElementTransformationHandlerManager::GetInstance()->GetHandlers().empty());
    const auto& upgraders = vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders();
    ASSERT_EQ(1u, upgraders.size());
    EXPECT_EQ(L"DocUpgrade0", upgraders[0]->GetName());
    EXPECT_EQ(1u, vela::NdbUpgradeManager::GetInstance()->GetInsertions().size());
    const std::vector<std::wstring> expected = {
        L"group names",
        L"group list",
        L"transformation handler refused qx::StructureFloorTransformationHandler",
        L"class-schema change qx::QxSimplifiedParameterOverrider 2",
        L"upgrader DocUpgrade0",
        L"version separator",
    };
    const auto& steps = vela::LoadSequence::Get();
    const auto end = std::find(steps.begin(), steps.end(), L"version separator");
    ASSERT_NE(steps.end(), end);
    EXPECT_EQ(expected, std::vector<std::wstring>(steps.begin(), end + 1));
}
} // namespace
