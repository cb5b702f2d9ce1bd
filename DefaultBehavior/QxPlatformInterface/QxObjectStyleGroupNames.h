// The nine translated object-style group names and the shared, changeable list of groups.
#pragma once

#include <string>
#include <vector>

namespace qx
{
extern const std::wstring GroupNameLocating;
extern const std::wstring GroupNameMainStructure;
extern const std::wstring GroupNameFoundation;
extern const std::wstring GroupNameTerrainAndSite;
extern const std::wstring GroupNameConstruction;
extern const std::wstring GroupNameViewAnnotation;
extern const std::wstring GroupNameCustomComponents;
extern const std::wstring GroupNameImportedObjects;
extern const std::wstring GroupNameLinkedObjects;

/// The ordered group list that every filter object reads and edits.
extern std::vector<std::wstring> ObjectStyleSettingGroupNames;
} // namespace qx
