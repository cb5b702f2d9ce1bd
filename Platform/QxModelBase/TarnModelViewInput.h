// What the view factories are given to create a model view: the plan and the 3D view records.
#pragma once

#include "VelaMathInterface/Vector3d.h"

#include <string>

namespace vela
{
class IDocument;
}

namespace qx
{
class ILevel;

class VELA_API TarnModelViewInput
{
public:
    TarnModelViewInput();
    TarnModelViewInput(const TarnModelViewInput&) = default;
    TarnModelViewInput& operator=(const TarnModelViewInput&) = default;
    virtual ~TarnModelViewInput();

    vela::IDocument* document = nullptr;
    std::wstring name;
    std::wstring viewType;
    vela::Vector3d viewDirection;
    vela::Vector3d viewOrigin;
    vela::Vector3d rightDirection;
    vela::Vector3d upDirection;
    bool hasCropRegion = false;
    double cropRegionWidth = 0.0;
    double cropRegionHeight = 0.0;
    bool isPerspective = false;
    double fieldOfView = 45.0; ///< degrees, for a perspective view
    bool useDetailLevel = false;
    int detailLevel = 10;
    bool isLocked = false;
    bool canOrbit = false;
};

class VELA_API TarnPlanViewInput : public TarnModelViewInput
{
public:
    /// A plan looking down, cropped to 30000 by 24000.
    TarnPlanViewInput();
    ~TarnPlanViewInput() override;

    ILevel* level = nullptr;
    /// Heights above the level.
    double viewRangeTop = 2300.0;
    double viewRangeCutPlane = 1200.0;
    double viewRangeBottom = -150.0;
    double viewRangeDepth = -150.0;
};

class VELA_API Tarn3DViewInput : public TarnModelViewInput
{
public:
    /// Looking down at the model from the south-east, orbitable.
    Tarn3DViewInput();
    ~Tarn3DViewInput() override;

    ILevel* level = nullptr;
};
} // namespace qx
