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
    const nlohmann::json& storedProfile = in.at("profile");
    if (!storedProfile.is_array() || storedProfile.size() < 3)
        throw std::runtime_error("a body's profile has fewer than three points");
    std::vector<Vector3d> profile;
    for (const auto& point : storedProfile)
    {
        if (!point.is_array() || point.size() != 3)
            throw std::runtime_error("a body's profile point is not three numbers");
        profile.emplace_back(storage::StrictNumber(point[0]), storage::StrictNumber(point[1]),
                             storage::StrictNumber(point[2]));
    }
    const double height = storage::StrictNumber(in.at("height"));
    if (height <= 0)
        throw std::runtime_error("a body's height is not a positive number");
    return OwnerPtr<GraphicsBRepBody>(
        new GraphicsBRepBody(std::move(profile), height, storage::Matrix(in.at("transform"))));
}
} // namespace vela
