// The model module's factories and accessors that a test can make fail, with a count of their calls.
#include "QxModelBase/ModelCalls.h"

#include "VelaFoundation/TestControl.h"

namespace qx
{
ModelCalls::Failures ModelCalls::failures;

namespace
{
const vela::testcontrol::ResetRegistrar reset([] { ModelCalls::failures.Reset(); });
} // namespace

void ModelCalls::Failures::Fail(ModelCall call, int callNumber)
{
    states[call].failing.insert(callNumber);
}

int ModelCalls::Failures::CallCount(ModelCall call) const
{
    const auto found = states.find(call);
    return found == states.end() ? 0 : found->second.count;
}

bool ModelCalls::Failures::Count(ModelCall call)
{
    CallState& state = states[call];
    ++state.count;
    return state.failing.count(0) != 0 || state.failing.count(state.count) != 0;
}
} // namespace qx
