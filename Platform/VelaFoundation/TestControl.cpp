// Failure switches and recorded calls of the platform layer are reset through here between tests.
#include "VelaFoundation/TestControl.h"

#include <vector>

namespace vela::testcontrol
{
namespace
{
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

bool callRecording = false;
} // namespace

void SetCallRecording(bool on)
{
    callRecording = on;
}

bool IsCallRecording()
{
    return callRecording;
}

void RegisterReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void ResetPlatformState()
{
    for (const auto& reset : Resets())
        reset();
}
} // namespace vela::testcontrol
