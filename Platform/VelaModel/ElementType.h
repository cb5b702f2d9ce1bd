// The platform's element type: a named size that instances of its category use, such as a door type.
#pragma once

#include "VelaMathInterface/Vector3d.h"
#include "VelaModel/Element.h"

namespace vela
{
/// Stored as kind "vela::ElementType" with its size (width, depth, height) under "size".
class VELA_API ElementType : public Element
{
public:
    /// Throws std::invalid_argument for a size that is not finite.
    ElementType(const UniIdentity& category = UniIdentity(), const std::wstring& name = std::wstring(),
                const Vector3d& size = Vector3d());
    ~ElementType() override;

    const Vector3d& GetSize() const { return size; }
    /// A size that is not finite is refused, as reading refuses it: the size stays.
    void SetSize(const Vector3d& newSize)
    {
        if (newSize.IsFinite())
            size = newSize;
    }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    /// Throws unless the size is three finite numbers.
    void LoadFields(const nlohmann::json& in) override;

private:
    Vector3d size;
};
} // namespace vela
