// Registers one document upgrader with the platform while the library loads.
#pragma once

#include "DocumentUpgrader/DocUpgraderRows.h"
#include "QxInitPriority.h"

namespace qx::detail
{
/// One static object per upgrader, in the upgrader's own source file:
///     QX_DOC_UPGRADER(9, DocUpgrade0Routine);
/// hands the row's GUID and name with the routine to the document upgrade manager, in the row's priority.
class DocUpgraderRegistrar
{
public:
    DocUpgraderRegistrar(int row, void (*routine)(void*));
    ~DocUpgraderRegistrar() {}
};
} // namespace qx::detail

#define QX_DOC_UPGRADER(row, routine)                                                                                  \
    const ::qx::detail::DocUpgraderRegistrar docUpgraderRegistrar QX_INIT_PRIORITY(Upgrader(row))(row, routine)
