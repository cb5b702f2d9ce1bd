// Finding a registered document upgrader by name, for the upgrade routines' benchmark families.
#pragma once

#include "VelaDatabase/NdbDocUpgradeManager.h"

#include <stdexcept>
#include <string>

namespace qxbench
{
inline const vela::NdbDocUpgrader& Upgrader(const std::wstring& name)
{
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetName() == name)
            return *upgrader;
    throw std::runtime_error("no such upgrader");
}
} // namespace qxbench
