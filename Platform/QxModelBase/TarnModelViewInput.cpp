// What the view factories are given to create a model view: the plan and the 3D view records.
#include "QxModelBase/TarnModelViewInput.h"

namespace qx
{
TarnModelViewInput::TarnModelViewInput() = default;
TarnModelViewInput::~TarnModelViewInput() = default;

TarnPlanViewInput::TarnPlanViewInput()
{
    viewType = L"PlanViewType";
    viewDirection = vela::Vector3d::NegaUnitZ;
    rightDirection = vela::Vector3d::UnitX;
    upDirection = vela::Vector3d::UnitY;
    hasCropRegion = true;
    cropRegionWidth = 30000.0;
    cropRegionHeight = 24000.0;
}

TarnPlanViewInput::~TarnPlanViewInput() = default;

Tarn3DViewInput::Tarn3DViewInput()
{
    viewType = L"View3DViewType";
    viewDirection = vela::Vector3d(-0.5, 0.5, -0.7071067811865476);
    upDirection = vela::Vector3d(-0.5, 0.5, 0.7071067811865476);
    rightDirection = viewDirection.Cross(upDirection);
    canOrbit = true;
}

Tarn3DViewInput::~Tarn3DViewInput() = default;
} // namespace qx
