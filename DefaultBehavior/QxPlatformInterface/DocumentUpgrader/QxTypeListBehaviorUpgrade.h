// What the door, window and wall upgraders share: giving each instance of their categories a type-list behaviour.
#pragma once

#include "QxDebugWarning.h"

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IExternalData.h"
#include "VelaModelInterface/IInstance.h"

#include <functional>
#include <string>
#include <vector>

namespace qx::detail
{
/// The key under which an element's type-list behaviour is kept, for doors, windows and walls alike.
extern const std::wstring TypeListBehaviorKey;

/// Raises a warning naming the upgrader's routine and its source file: at the line of the check that failed in that
/// file, or where the routine hands its checks to the shared walk.
using UpgradeWarning = DebugWarner;

struct TypeListBehaviorUpgrade
{
    /// Their elements are taken in this order, each category's list after the one before.
    std::vector<const vela::UniIdentity*> categories;
    /// An element without basic information is then treated as a missing element.
    bool needsBasicInformation;
    std::function<vela::OwnerPtr<vela::IExternalData>()> makeBehavior;
    /// Runs for every instance that has an external-data component, after its behaviour is in place; may be empty.
    std::function<void(vela::IDocument& document, vela::IInstance& instance, const UpgradeWarning& warn)> afterBehavior;
    UpgradeWarning warn;
};

/// The routine's road for the document it receives (an IDocument): nothing for a family document; otherwise
/// each instance of the categories whose external data holds nothing under the key gets a new behaviour there.
/// What the key holds already stays.
void UpgradeTypeListBehaviors(void* document, const TypeListBehaviorUpgrade& upgrade);
} // namespace qx::detail
