// The base of objects stored by kind name inside elements, such as external data, and the factories of the kinds.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaFoundation/VelaExport.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace vela
{
class VELA_API NdbObjectSchematic
{
public:
    virtual ~NdbObjectSchematic();
    /// The name the object is stored under; NdbObjectKinds makes it again on loading.
    virtual std::string GetSchematicKind() const = 0;
    virtual void SaveSchematic(nlohmann::json& out) const = 0;
    /// Throws for stored fields of the wrong form.
    virtual void LoadSchematic(const nlohmann::json& in) = 0;
};

class VELA_API NdbObjectKinds
{
public:
    using Factory = std::function<OwnerPtr<NdbObjectSchematic>()>;
    static void Register(const std::string& kind, Factory factory);
    /// A new object of the kind, or empty for a kind nobody registered.
    static OwnerPtr<NdbObjectSchematic> Create(const std::string& kind);
};

struct VELA_API NdbObjectKindRegistrar
{
    NdbObjectKindRegistrar(const std::string& kind, NdbObjectKinds::Factory factory)
    {
        NdbObjectKinds::Register(kind, std::move(factory));
    }
};
} // namespace vela
