// Failure on demand for the model module's factories and accessors, and a count of their calls.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace qx::testcontrol
{
enum class ModelCall
{
    LevelNameManager,
    GridNameManager,
    Building,
    BuildingOwnerElement,
    LevelType,
    LevelTypeOwnerElement,
    Level,
    PlanView,
    View3D,
    SurveyPoint,
    ElevationView,
};

/// Makes the given call of the operation, counted from 1 since the last reset, answer null; 0 makes
/// every call answer null.
VELA_API void FailModelCall(ModelCall call, int callNumber = 0);
/// How many times the operation was called since the last reset.
VELA_API int GetModelCallCount(ModelCall call);
/// Counts one call of the operation; true when it is to answer null.
VELA_API bool CountModelCall(ModelCall call);
} // namespace qx::testcontrol
