// The order of the library's static initialisers, fixed here rather than by the link order of its files.
#pragma once

namespace qx::detail
{
/// Initialisers with a smaller number run first; the runtime keeps 0 to 100 for itself.
enum LoadOrder : int
{
    LoadOrderGroupNames = 1000,
    LoadOrderGroupList = 1001,
    LoadOrderTransformationHandler = 1100,
    LoadOrderFirstUpgraders = 1200, ///< plus the row, for rows 1 to 6
    LoadOrderClassSchemaChange = 1300,
    LoadOrderLaterUpgraders = 1400, ///< plus the row, for rows 7 to 9
    LoadOrderVersionSeparator = 2000,
};

/// The slot of the upgrader of a row of the upgrader table.
constexpr int LoadOrderOfUpgrader(int row)
{
    return row <= 6 ? LoadOrderFirstUpgraders + row : LoadOrderLaterUpgraders + row;
}
} // namespace qx::detail

/// Marks a namespace-scope object of the library to be made in the slot given (a qx::detail::LoadOrder).
#define QX_LOAD_ORDER(slot) __attribute__((init_priority(slot)))
