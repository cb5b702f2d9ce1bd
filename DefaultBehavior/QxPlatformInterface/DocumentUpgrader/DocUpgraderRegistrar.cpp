// Registers one document upgrader with the platform while the library loads.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "VelaDatabase/NdbDocUpgradeManager.h"

namespace qx::detail
{
DocUpgraderRegistrar::DocUpgraderRegistrar(int row, void (*routine)(void*))
{
    const DocUpgraderRow& upgrader = DocUpgraderRows[row - 1];
    const std::wstring name(upgrader.name);
    vela::OwnerPtr<vela::NdbDocUpgrader> owner(
        new vela::NdbDocUpgrader(upgrader.id, name, std::function<void(void*)>(routine)));
    vela::NdbDocUpgradeManager::GetInstance()->AddDocUpgrader(std::move(owner));
}
} // namespace qx::detail
