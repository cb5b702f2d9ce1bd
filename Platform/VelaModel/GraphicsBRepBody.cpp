// The platform's B-rep body: a prism placed by a matrix.
#include "VelaModel/GraphicsBRepBody.h"

#include "VelaModel/JsonStorage.h"

#include <stdexcept>

namespace vela
{
// Builds, checks, copies and stores a prism given by a profile, a height and a placing matrix.
// Every way in or out relies on Fault, which returns a text: the constructor and Save throw it,
// Load reports it against the stored value, and Box turns it into an empty result.
GraphicsBRepBody::GraphicsBRepBody(std::vector<Vector3d> profile, double height, const Matrix4d& transform)
    : profile(std::move(profile)), height(height), transform(transform)
{
    // The parameter of the same name has been moved from, so the check must read the member; the
    // emptied parameter would be refused as too short.
    const std::string fault = Fault(this->profile, height, transform);
    if (!fault.empty())
        throw std::invalid_argument(fault);
}

GraphicsBRepBody::~GraphicsBRepBody() = default;

std::string GraphicsBRepBody::Fault(const std::vector<Vector3d>& profile, double height, const Matrix4d& transform)
{
    if (profile.size() < 3)
        return "a body's profile has fewer than three points";
    for (const Vector3d& point : profile)
        if (!point.IsFinite())
            return "a body's profile point is not finite";
    // A NaN height is not caught by height <= 0, which is false for it, so the first test has to
    // refuse it.
    if (!storage::IsStorableNumber(height) || height <= 0)
        return "a body's height is not a positive number";
    if (!transform.IsFinite())
        return "a body's transform is not finite";
    return std::string();
}

OwnerPtr<GraphicsBRepBody> GraphicsBRepBody::Box(const Vector3d& size, const Matrix4d& transform)
{
    // A size of (2, 3, 5) gives the corners (0,0), (2,0), (2,3) and (0,3) at z = 0, and the height
    // 5.
    std::vector<Vector3d> rectangle{Vector3d(0, 0, 0), Vector3d(size.X(), 0, 0), Vector3d(size.X(), size.Y(), 0),
                                    Vector3d(0, size.Y(), 0)};
    // Fault does not look at the shape of the profile, so a zero or negative width or depth needs
    // its own test. Checking before construction gives an empty result where the constructor would
    // throw.
    if (!(size.X() > 0 && size.Y() > 0) || !Fault(rectangle, size.Z(), transform).empty())
        return nullptr;
    return MakeOwner<GraphicsBRepBody>(std::move(rectangle), size.Z(), transform);
}

OwnerPtr<IGraphicsBRepBody> GraphicsBRepBody::Clone() const
{
    return MakeOwner<GraphicsBRepBody>(profile, height, transform);
}

nlohmann::json GraphicsBRepBody::Save(const IGraphicsBRepBody& body)
{
    // The body may be another implementation of the interface, whose values have not passed this
    // class's constructor.
    const std::string fault = Fault(body.GetProfile(), body.GetHeight(), body.GetTransform());
    if (!fault.empty())
        throw std::runtime_error(fault);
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
    std::vector<Vector3d> profile;
    for (const auto& point : storedProfile)
        profile.push_back(storage::Vector(point));
    const nlohmann::json& storedHeight = storage::Field(in, "height");
    const double height = storage::Number(storedHeight);
    const Matrix4d transform = storage::Matrix(storage::Field(in, "transform"));
    // The same rule as for a body made or saved. Every number read is finite, so what it can still refuse is a
    // short profile or the height.
    const std::string fault = Fault(profile, height, transform);
    // Two stored points put the blame on the profile; four points with height 0 put it on the
    // height.
    if (!fault.empty())
        storage::Damaged(profile.size() < 3 ? storedProfile : storedHeight, fault);
    return MakeOwner<GraphicsBRepBody>(std::move(profile), height, transform);
}
} // namespace vela
