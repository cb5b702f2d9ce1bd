// An external object that is only a placement: the plainest thing a generic element can carry and move.
#pragma once

#include "VelaModel/ExternalObject.h"

namespace vela
{
/// Stored as kind "vela::PlacedExternalObject" with its placement under "placement".
class VELA_API PlacedExternalObject : public ExternalObject
{
public:
    explicit PlacedExternalObject(const Matrix4d& placement = Matrix4d()) : placement(placement) {}
    ~PlacedExternalObject() override;

    const Matrix4d& GetPlacement() const { return placement; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;
    /// The placement becomes matrix * placement, unless that overflows.
    bool Transform(const Matrix4d& matrix) override;

private:
    Matrix4d placement;
};
} // namespace vela
