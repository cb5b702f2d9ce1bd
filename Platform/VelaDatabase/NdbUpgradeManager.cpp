// The class-schema manager: the schema changes of stored classes, applied when older objects are read.
#include "VelaDatabase/NdbUpgradeManager.h"

#include "VelaFoundation/LoadSequence.h"

#include <algorithm>

namespace vela
{
// Collects the schema changes of all classes in one list in insertion order; a query picks out
// those of one class and sorts them by version.
NdbUpgradeManager* NdbUpgradeManager::GetInstance()
{
    static NdbUpgradeManager manager;
    return &manager;
}

void NdbUpgradeManager::InsertClassSchemaChange(const ClassId& classId, const NdbClassSchemaChange& change)
{
    LoadSequence::Note(L"class-schema change " + classId.GetClassName() + L" " + std::to_wstring(change.GetVersion()));
    insertions.push_back({classId, change});
}

std::vector<const NdbClassSchemaChange*> NdbUpgradeManager::GetClassSchemaChanges(const ClassId& classId) const
{
    std::vector<const NdbClassSchemaChange*> found;
    // The results point into the list itself, so they hold only until the next insertion, which
    // may move its elements.
    for (const Insertion& insertion : insertions)
        if (insertion.classId == classId)
            found.push_back(&insertion.change);
    // Stability keeps changes of equal version in insertion order: versions 3, 2, 3 become 2, then
    // the first 3, then the second.
    std::stable_sort(found.begin(), found.end(),
                     [](const NdbClassSchemaChange* a, const NdbClassSchemaChange* b)
                     { return a->GetVersion() < b->GetVersion(); });
    return found;
}
} // namespace vela
