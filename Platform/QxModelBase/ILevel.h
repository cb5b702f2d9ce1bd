// A level (storey) of a building: a horizontal line of a given height in the building's elevations.
#pragma once

#include "QxModelBase/IModelObject.h"
#include "VelaFoundation/ElementId.h"
#include "VelaMathInterface/Vector3d.h"
#include "VelaModelInterface/ElementCreationOptions.h"
#include "VelaModelInterface/UniIdentity.h"

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API ILevel : public IModelObject
{
public:
    ~ILevel() override;
    static const std::string& ClassType();
    /// The fixed identity of the level's implementation, which files of older versions held as a category uid.
    static vela::UniIdentity GetImplementationUid();
    /// A new level of the level type and the building that the ids name, from start to end, its height
    /// that of start; null for a null document or ids that name no level type or no building of it.
    static ILevel* Create(vela::IDocument* document, vela::ElementId levelTypeId, const std::wstring& name,
                          const vela::Vector3d& start, const vela::Vector3d& end, const vela::Vector3d& direction,
                          const vela::ElementId& buildingId, vela::ElementCreationOptions options);

    virtual double GetElevation() const = 0;
    virtual vela::Vector3d GetStartPoint() const = 0;
    virtual vela::Vector3d GetEndPoint() const = 0;
    /// The side the level's tags face.
    virtual vela::Vector3d GetDirection() const = 0;
    virtual vela::ElementId GetLevelTypeId() const = 0;
    virtual vela::ElementId GetBuildingId() const = 0;
};
} // namespace qx
