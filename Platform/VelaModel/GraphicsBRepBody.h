// The platform's B-rep body: a prism (a box being the prism of a rectangle) placed by a matrix.
#pragma once

#include "VelaModelInterface/IGraphicsBRepBody.h"

#include <nlohmann/json_fwd.hpp>

namespace vela
{
class VELA_API GraphicsBRepBody : public IGraphicsBRepBody
{
public:
    GraphicsBRepBody(std::vector<Vector3d> profile, double height, const Matrix4d& transform);
    ~GraphicsBRepBody() override;
    /// The box from the origin to size (its width, depth and height) in its own coordinates.
    static OwnerPtr<GraphicsBRepBody> Box(const Vector3d& size, const Matrix4d& transform);

    const std::vector<Vector3d>& GetProfile() const override { return profile; }
    double GetHeight() const override { return height; }
    const Matrix4d& GetTransform() const override { return transform; }
    OwnerPtr<IGraphicsBRepBody> Clone() const override;

    static nlohmann::json Save(const IGraphicsBRepBody& body);
    /// Throws unless the profile has three or more points of finite numbers and the height is finite and positive.
    static OwnerPtr<GraphicsBRepBody> Load(const nlohmann::json& in);

private:
    std::vector<Vector3d> profile;
    double height;
    Matrix4d transform;
};
} // namespace vela
