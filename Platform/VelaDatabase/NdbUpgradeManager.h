// The class-schema manager: the schema changes of stored classes, applied when older objects are read.
#pragma once

#include "VelaDatabase/NdbClassSchemaChange.h"

#include <vector>

namespace vela
{
/// Changes are inserted while modules load and stay for the whole process.
class VELA_API NdbUpgradeManager
{
public:
    static NdbUpgradeManager* GetInstance();

    /// Keeps a copy of the change for the class.
    void InsertClassSchemaChange(const ClassId& classId, const NdbClassSchemaChange& change);
    /// The class's changes, by version (those of one version in the order inserted).
    std::vector<const NdbClassSchemaChange*> GetClassSchemaChanges(const ClassId& classId) const;

    struct Insertion
    {
        ClassId classId;
        NdbClassSchemaChange change;
    };
    /// Every insertion, in order.
    const std::vector<Insertion>& GetInsertions() const { return insertions; }

private:
    std::vector<Insertion> insertions;
};
} // namespace vela
