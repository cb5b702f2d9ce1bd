// The order in which the library's load-time objects are made, fixed here rather than by the link order of files.
#pragma once

// Objects marked QX_INIT_PRIORITY(name) are made in rising priority, and in order of definition within one
// file, before the library's unmarked static objects, none of which depends on another.
#define QX_INIT_PRIORITY(name) __attribute__((init_priority(qx::initpriority::name)))

namespace qx::initpriority
{
// The translated group names first, then the group list made from them.
constexpr int GroupNames = 1000;
constexpr int GroupList = 1001;

// Then the upgrades' registrations: the element transformation handler, the upgraders at positions 1 to 6 of
// the registration table, the class-schema change, the upgraders at positions 7 to 9.
constexpr int TransformationHandler = 1100;
constexpr int FirstUpgraderGroupEnd = 6;
constexpr int ClassSchemaChange = TransformationHandler + FirstUpgraderGroupEnd + 1;
constexpr int LastUpgraderPosition = 9;
/// The priority of the upgrader at the given position (1 to LastUpgraderPosition) of the registration table.
constexpr int Upgrader(int position)
{
    return TransformationHandler + position + (position > FirstUpgraderGroupEnd ? 1 : 0);
}

// The version separator last.
constexpr int VersionSeparator = Upgrader(LastUpgraderPosition) + 1;

static_assert(Upgrader(FirstUpgraderGroupEnd) < ClassSchemaChange &&
                  ClassSchemaChange < Upgrader(FirstUpgraderGroupEnd + 1),
              "the class-schema change sits between the two groups of upgraders");
} // namespace qx::initpriority
