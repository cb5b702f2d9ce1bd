// Failure on demand for the model module's factories and accessors, and a count of their calls.
#include "QxModelBase/ModelCallFailures.h"

#include "VelaFoundation/TestControl.h"

#include <map>
#include <set>

namespace qx::testcontrol
{
namespace
{
struct CallState
{
    int count = 0;
    std::set<int> failing; ///< call numbers; 0 fails all
};

std::map<ModelCall, CallState>& States()
{
    static std::map<ModelCall, CallState> states;
    return states;
}

const vela::testcontrol::ResetRegistrar reset([] { States().clear(); });
} // namespace

void FailModelCall(ModelCall call, int callNumber)
{
    States()[call].failing.insert(callNumber);
}

int GetModelCallCount(ModelCall call)
{
    const auto found = States().find(call);
    return found == States().end() ? 0 : found->second.count;
}

bool CountModelCall(ModelCall call)
{
    CallState& state = States()[call];
    ++state.count;
    return state.failing.count(0) != 0 || state.failing.count(state.count) != 0;
}
} // namespace qx::testcontrol
