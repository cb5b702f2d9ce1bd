// The changes that bring a stored class's schema to one version.
#include "VelaDatabase/NdbClassSchemaChange.h"

namespace vela
{
NdbClassSchemaChange::NdbClassSchemaChange(unsigned int version) : version(version) {}
NdbClassSchemaChange::~NdbClassSchemaChange() = default;

void NdbClassSchemaChange::AddPropertyChange(const NdbPropertyChangeBase& change)
{
    changes.push_back(change.Copy());
}
} // namespace vela
