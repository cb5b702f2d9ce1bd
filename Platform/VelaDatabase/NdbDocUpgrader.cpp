// A document upgrader: identity, name and the routine that brings a document up to date.
#include "VelaDatabase/NdbDocUpgrader.h"

namespace vela
{
NdbDocUpgrader::NdbDocUpgrader(const GUID& id, const std::wstring& name, Routine routine)
    : id(id), name(name), routine(std::move(routine))
{
}

void NdbDocUpgrader::Run(void* document) const
{
    if (routine)
        routine(document);
}
} // namespace vela
