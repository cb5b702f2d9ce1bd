// The constant category lists of QxGraphicsStyleFilter's groups and queries.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <string>
#include <vector>

namespace qx::detail
{
struct CategoryGroup
{
    const std::wstring* groupName;
    std::vector<const vela::UniIdentity*> categories;
};

/// The nine built-in groups in order, 129 categories.
const std::vector<CategoryGroup>& BuiltInCategoryGroups();
/// The 37 categories every filter object keeps in its categorySet.
const std::vector<const vela::UniIdentity*>& CategorySetEntries();
/// The 38 internal categories of an in-house product, in order.
const std::vector<const vela::UniIdentity*>& InternalCategories();
/// The 74 entries from which the cuttable set is built (61 distinct).
const std::vector<const vela::UniIdentity*>& CuttableCategoryEntries();
} // namespace qx::detail
