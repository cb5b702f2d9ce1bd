// Runs a registered document upgrader's routine directly, as the upgrade manager would.
#pragma once

#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModelInterface/IDocument.h"

#include <gtest/gtest.h>

namespace qxtest
{
/// Runs the routine of the upgrader of that name on the document, a null one included.
inline void RunUpgrader(const std::wstring& name, vela::IDocument* document)
{
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetName() == name)
        {
            upgrader->Run(document);
            return;
        }
    ADD_FAILURE() << "no upgrader of that name is registered";
}
} // namespace qxtest
