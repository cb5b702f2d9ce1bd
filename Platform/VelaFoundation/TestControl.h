// Failure switches and recorded calls of the platform layer are reset through here between tests.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <functional>

namespace vela::testcontrol
{
/// Registers a function that puts one piece of process-wide platform state back to its start.
VELA_API void RegisterReset(std::function<void()> reset);

/// Runs every registered reset: failure switches off, records cleared, settings back to their defaults.
VELA_API void ResetPlatformState();

/// Call records (calls received, warnings raised) are kept only while recording is on; it starts off, so that
/// normal use does not grow them without limit. Resets clear the records and leave the switch as it is.
VELA_API void SetCallRecording(bool on);
VELA_API bool IsCallRecording();

/// Registers a reset from a static object of the module that owns the state.
struct VELA_API ResetRegistrar
{
    explicit ResetRegistrar(std::function<void()> reset) { RegisterReset(std::move(reset)); }
};
} // namespace vela::testcontrol
