// A level of a building, stored as an element with its line, its level type and its building.
#include "QxModelBase/ILevel.h"

#include "QxModelBase/IBuilding.h"
#include "QxModelBase/ILevelType.h"
#include "QxModelBase/ModelElement.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/JsonStorage.h"

namespace qx
{
namespace
{
// Holds a level as a document element: a line, a direction and the ids of its level type and
// building. ILevel::Create checks both ids in the document before it builds a Level and hands it
// over. On loading, the registered factory makes an empty Level and LoadFields fills it, so the
// registered kind must match GetKind and the field names must match those SaveFields writes.
class Level : public detail::ModelElement<ILevel>
{
public:
    // For the registered factory: the name is empty and the fields have their defaults until
    // LoadFields runs.
    Level() : ModelElement(vela::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, std::wstring()) {}
    Level(const std::wstring& name, const vela::Vector3d& start, const vela::Vector3d& end,
          const vela::Vector3d& direction, const vela::ElementId& levelTypeId, const vela::ElementId& buildingId)
        : ModelElement(vela::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, name), start(start), end(end),
          direction(direction), levelTypeId(levelTypeId), buildingId(buildingId)
    {
    }

    // Height is the Z of the start point alone: start (0, 0, 3) and end (9, 0, 3) give 3.
    double GetElevation() const override { return start.Z(); }
    vela::Vector3d GetStartPoint() const override { return start; }
    vela::Vector3d GetEndPoint() const override { return end; }
    vela::Vector3d GetDirection() const override { return direction; }
    vela::ElementId GetLevelTypeId() const override { return levelTypeId; }
    vela::ElementId GetBuildingId() const override { return buildingId; }

    std::string GetKind() const override { return "qx::Level"; }
    void SaveFields(nlohmann::json& out) const override
    {
        out["start"] = vela::storage::Vector(start);
        out["end"] = vela::storage::Vector(end);
        out["direction"] = vela::storage::Vector(direction);
        // Only the ids are stored; the level type and the building are elements of their own in
        // the document.
        out["levelType"] = vela::storage::Id(levelTypeId);
        out["building"] = vela::storage::Id(buildingId);
    }
    void LoadFields(const nlohmann::json& in) override
    {
        start = vela::storage::Vector(vela::storage::Field(in, "start"));
        end = vela::storage::Vector(vela::storage::Field(in, "end"));
        direction = vela::storage::Vector(vela::storage::Field(in, "direction"));
        levelTypeId = vela::storage::Id(vela::storage::Field(in, "levelType"));
        buildingId = vela::storage::Id(vela::storage::Field(in, "building"));
    }

private:
    vela::Vector3d start;
    vela::Vector3d end;
    vela::Vector3d direction;
    vela::ElementId levelTypeId;
    vela::ElementId buildingId;
};

const vela::ElementKindRegistrar kind("qx::Level", [] { return vela::MakeOwner<Level>(); });
} // namespace

ILevel::~ILevel() = default;

const std::string& ILevel::ClassType()
{
    static const std::string name("qx::ILevel");
    return name;
}

vela::UniIdentity ILevel::GetImplementationUid()
{
    static const vela::UniIdentity uid(vela::GuidUtils::FromName("qx::ILevel::ImplementationUid"));
    return uid;
}

ILevel* ILevel::Create(vela::IDocument* document, vela::ElementId levelTypeId, const std::wstring& name,
                       const vela::Vector3d& start, const vela::Vector3d& end, const vela::Vector3d& direction,
                       const vela::ElementId& buildingId, vela::ElementCreationOptions)
{
    // Asked before the ids are looked up, so a requested failure gives null whatever the other
    // arguments are.
    if (ModelCalls::failures.Count(ModelCall::Level))
        return nullptr;
    // An id that names another kind of element fails here just as a missing one does, and nothing
    // has been added to the document yet.
    if (!detail::FindInDocument<ILevelType>(document, levelTypeId) ||
        !detail::FindInDocument<IBuilding>(document, buildingId))
        return nullptr;
    return vela::AddElementTo(document, vela::MakeOwner<Level>(name, start, end, direction, levelTypeId, buildingId));
}
} // namespace qx
