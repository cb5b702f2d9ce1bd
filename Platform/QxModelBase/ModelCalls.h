// The model module's factories and accessors that a test can make fail, with a count of their calls.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <map>
#include <set>

namespace qx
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

/// The factories are static functions with no object of their own, so their switches live here.
class VELA_API ModelCalls
{
public:
    struct VELA_API Failures
    {
        /// Makes the given call of the operation, counted from 1 since the last reset, answer null; 0 makes
        /// every call answer null.
        void Fail(ModelCall call, int callNumber = 0);
        /// How many times the operation was called since the last reset.
        int CallCount(ModelCall call) const;
        /// Counts one call of the operation; true when it is to answer null.
        bool Count(ModelCall call);
        void Reset() { states.clear(); }

    private:
        struct CallState
        {
            int count = 0;
            std::set<int> failing; ///< call numbers; 0 fails all
        };
        std::map<ModelCall, CallState> states;
    };
    static Failures failures;
};
} // namespace qx
