// The platform's B-rep body: a prism (a box being the prism of a rectangle) placed by a matrix.
#pragma once

#include "VelaModelInterface/IGraphicsBRepBody.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vela
{
class VELA_API GraphicsBRepBody : public IGraphicsBRepBody
{
public:
    /// Throws std::invalid_argument with the Fault of the values.
    GraphicsBRepBody(std::vector<Vector3d> profile, double height, const Matrix4d& transform);
    ~GraphicsBRepBody() override;
    /// Why these values make no body, or empty when they do: the profile needs three or more finite points, the
    /// height must be finite and positive, the transform finite. The one rule of the constructor, Save and Load.
    static std::string Fault(const std::vector<Vector3d>& profile, double height, const Matrix4d& transform);
    /// The box from the origin to size (its width, depth and height) in its own coordinates; empty unless each of
    /// the three is positive and the body would be valid.
    static OwnerPtr<GraphicsBRepBody> Box(const Vector3d& size, const Matrix4d& transform);

    const std::vector<Vector3d>& GetProfile() const override { return profile; }
    double GetHeight() const override { return height; }
    const Matrix4d& GetTransform() const override { return transform; }
    OwnerPtr<IGraphicsBRepBody> Clone() const override;

    /// Throws std::runtime_error with the body's Fault, so that no save writes a body that Load refuses.
    static nlohmann::json Save(const IGraphicsBRepBody& body);
    /// Throws std::runtime_error for a malformed body or one with a Fault.
    static OwnerPtr<GraphicsBRepBody> Load(const nlohmann::json& in);

private:
    std::vector<Vector3d> profile;
    double height;
    Matrix4d transform;
};
} // namespace vela
