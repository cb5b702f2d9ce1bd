// Base of the platform's external objects: a stored kind that a transformation moves.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaMathInterface/Matrix4d.h"
#include "VelaModelInterface/IExternalObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace vela
{
class VELA_API ExternalObject : public IExternalObject
{
public:
    ~ExternalObject() override;
    VELA_DECLARE_QUERY_OBJECT()

    /// The name under which the kind is stored and made again (ExternalObjectKinds).
    virtual std::string GetKind() const = 0;
    virtual void SaveFields(nlohmann::json& out) const = 0;
    /// Throws for a field that is missing or malformed.
    virtual void LoadFields(const nlohmann::json& in) = 0;
    /// Moves the object's geometry by the matrix; false when it has none, and when a moved value would not be
    /// finite (an overflow), the object then left as it was.
    virtual bool Transform(const Matrix4d& matrix) = 0;
};

/// Factories of the stored external-object kinds.
class VELA_API ExternalObjectKinds
{
public:
    using Factory = std::function<OwnerPtr<ExternalObject>()>;
    static void Register(const std::string& kind, Factory factory);
    /// A new object of the kind, or empty for a kind nobody registered.
    static OwnerPtr<ExternalObject> Create(const std::string& kind);
};

struct VELA_API ExternalObjectKindRegistrar
{
    ExternalObjectKindRegistrar(const std::string& kind, ExternalObjectKinds::Factory factory)
    {
        ExternalObjectKinds::Register(kind, std::move(factory));
    }
};
} // namespace vela
