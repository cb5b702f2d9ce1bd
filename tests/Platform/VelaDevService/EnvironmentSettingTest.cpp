// Switches read from the environment.
#include "VelaDevService/EnvironmentSetting.h"

#include "Support/PlatformTest.h"

#include <stdlib.h>

namespace
{
// Sets one environment variable to various spellings and asks whether the switch counts as on.
// Unset, empty, "0", "false", "no" and "off" mean off, in the letter cases tried; other values
// such as "2" mean on.
const char* const Switch = "VELA_DEBUG_WARNINGS";

class EnvironmentSettingTest : public qxtest::PlatformTest
{
protected:
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    void TearDown() override
    {
        ::unsetenv(Switch);
        PlatformTest::TearDown();
    }
};

TEST_F(EnvironmentSettingTest, UsualSpellingsTurnASwitchOffOrOn)
{
    struct Case
    {
        const char* value; ///< null: unset
        bool on;
    } cases[] = {
        {nullptr, false}, {"", false}, {"0", false},   {"false", false}, {"FALSE", false}, {"no", false},
        {"Off", false},   {"1", true}, {"true", true}, {"yes", true},    {"ON", true},     {"2", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            ::setenv(Switch, c.value, 1);
        else
            ::unsetenv(Switch);
        EXPECT_EQ(c.on, vela::EnvironmentSetting::IsOn(Switch));
    }
}
} // namespace
