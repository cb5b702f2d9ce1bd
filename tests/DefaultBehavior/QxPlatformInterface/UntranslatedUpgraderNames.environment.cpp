// The upgraders' names reach the platform as written, even where a table that translates them is installed
// before the library loads (VELA_TRANSLATION_FILE).
#include "Support/LoadTimeSteps.h"
#include "VelaDevService/TranslatorManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(UntranslatedUpgraderNames, NamesAreHandedOverAsWritten)
{
    ASSERT_EQ(L"«DocUpgrade0»", vela::TranslatorManager::Get()->Translate(L"QxPlatformInterface", L"DocUpgrade0"))
        << "the table that would show a translated name is not installed";
    EXPECT_EQ(qxtest::ExpectedLoadTimeSteps(L"transformation handler qx::StructureFloorTransformationHandler"),
              qxtest::LoadTimeSteps());
}
} // namespace
