// The nine translated object-style group names and the shared, changeable list of groups, made at load time.
#include "QxObjectStyleGroupNames.h"

#include "QxTranslate.h"

namespace qx
{
// Defined in this order so that the translations are asked for in the order of the groups.
const std::wstring GroupNameLocating = detail::Translate(L"定位");
const std::wstring GroupNameMainStructure = detail::Translate(L"主体结构");
const std::wstring GroupNameFoundation = detail::Translate(L"基础");
const std::wstring GroupNameTerrainAndSite = detail::Translate(L"地形与场地");
const std::wstring GroupNameConstruction = detail::Translate(L"施工");
const std::wstring GroupNameViewAnnotation = detail::Translate(L"视图注释");
const std::wstring GroupNameCustomComponents = detail::Translate(L"自定义构件");
const std::wstring GroupNameImportedObjects = detail::Translate(L"导入对象");
const std::wstring GroupNameLinkedObjects = detail::Translate(L"链接对象");

std::vector<std::wstring> ObjectStyleSettingGroupNames = {
    GroupNameLocating,         GroupNameMainStructure,   GroupNameFoundation,
    GroupNameTerrainAndSite,   GroupNameConstruction,    GroupNameViewAnnotation,
    GroupNameCustomComponents, GroupNameImportedObjects, GroupNameLinkedObjects,
};
} // namespace qx
