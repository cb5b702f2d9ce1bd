// The platform's B-rep body: a prism placed by a matrix.
#include "VelaModel/GraphicsBRepBody.h"

#include "VelaModel/JsonStorage.h"

namespace vela
{
GraphicsBRepBody::GraphicsBRepBody(std::vector<Vector3d> profile, double height, const Matrix4d& transform)
    : profile(std::move(profile)), height(height), transform(transform)
{
}

GraphicsBRepBody::~GraphicsBRepBody() = default;

OwnerPtr<GraphicsBRepBody> GraphicsBRepBody::Box(const Vector3d& size, const Matrix4d& transform)
{
    std::vector<Vector3d> rectangle{Vector3d(0, 0, 0), Vector3d(size.X(), 0, 0), Vector3d(size.X(), size.Y(), 0),
                                    Vector3d(0, size.Y(), 0)};
    return MakeOwner<GraphicsBRepBody>(std::move(rectangle), size.Z(), transform);
}

OwnerPtr<IGraphicsBRepBody> GraphicsBRepBody::Clone() const
{
    return MakeOwner<GraphicsBRepBody>(profile, height, transform);
}

nlohmann::json GraphicsBRepBody::Save(const IGraphicsBRepBody& body)
{
    nlohmann::json profile = nlohmann::json::array();
    for (const Vector3d& point : body.GetProfile())
        profile.push_back(storage::Vector(point));
    return {{"profile", std::move(profile)},
            {"height", body.GetHeight()},
            {"transform", storage::Matrix(body.GetTransform())}};
}

OwnerPtr<GraphicsBRepBody> GraphicsBRepBody::Load(const nlohmann::json& in)
{
    const nlohmann::json& storedProfile = storage::Array(storage::Field(in, "profile"));
    if (storedProfile.size() < 3)
        storage::Damaged(storedProfile, "a profile of fewer than three points");
    std::vector<Vector3d> profile;
    for (const auto& point : storedProfile)
        profile.push_back(storage::Vector(point));
    const nlohmann::json& storedHeight = storage::Field(in, "height");
    const double height = storage::Number(storedHeight);
    if (height <= 0)
        storage::Damaged(storedHeight, "a positive number expected");
    return OwnerPtr<GraphicsBRepBody>(
        new GraphicsBRepBody(std::move(profile), height, storage::Matrix(storage::Field(in, "transform"))));
}
} // namespace vela
