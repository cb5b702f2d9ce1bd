// A document upgrader: identity, name and the routine that brings a document up to date.
#pragma once

#include "VelaDevService/Guid.h"

#include <functional>
#include <string>

namespace vela
{
class VELA_API NdbDocUpgrader
{
public:
    /// The routine receives the document being upgraded as the address of its vela::IDocument.
    using Routine = std::function<void(void*)>;

    NdbDocUpgrader(const GUID& id, const std::wstring& name, Routine routine);

    const GUID& GetId() const { return id; }
    const std::wstring& GetName() const { return name; }
    /// Runs the routine; what it throws passes through.
    void Run(void* document) const;

private:
    GUID id;
    std::wstring name;
    Routine routine;
};
} // namespace vela
