// The changes that bring a stored class's schema to one version.
#pragma once

#include "VelaDatabase/NdbPropertyChangeBase.h"

#include <memory>
#include <vector>

namespace vela
{
class VELA_API NdbClassSchemaChange
{
public:
    /// The change to schema version `version`, with no property changes yet.
    explicit NdbClassSchemaChange(unsigned int version);
    ~NdbClassSchemaChange();

    unsigned int GetVersion() const { return version; }
    /// Keeps a copy of the record; the caller may destroy its own.
    void AddPropertyChange(const NdbPropertyChangeBase& change);
    /// In the order added.
    const std::vector<std::shared_ptr<const NdbPropertyChangeBase>>& GetPropertyChanges() const { return changes; }

private:
    unsigned int version;
    std::vector<std::shared_ptr<const NdbPropertyChangeBase>> changes;
};
} // namespace vela
