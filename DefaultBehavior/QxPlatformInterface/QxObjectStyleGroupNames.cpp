// The nine translated object-style group names and the shared, changeable list of groups, made at load time.
#include "QxObjectStyleGroupNames.h"

#include "QxInitPriority.h"
#include "QxTranslate.h"
#include "VelaFoundation/LoadSequence.h"

namespace qx
{
// Defined in this order so that the translations are asked for in the order of the groups.
const std::wstring GroupNameLocating QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"定位");
const std::wstring GroupNameMainStructure QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"主体结构");
const std::wstring GroupNameFoundation QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"基础");
const std::wstring GroupNameTerrainAndSite QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"地形与场地");
const std::wstring GroupNameConstruction QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"施工");
const std::wstring GroupNameViewAnnotation QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"视图注释");
const std::wstring GroupNameCustomComponents QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"自定义构件");
const std::wstring GroupNameImportedObjects QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"导入对象");
const std::wstring GroupNameLinkedObjects QX_INIT_PRIORITY(GroupNames) = detail::Translate(L"链接对象");

namespace
{
const vela::LoadStepNote namesNoted QX_INIT_PRIORITY(GroupNames)(L"group names");
} // namespace

std::vector<std::wstring> ObjectStyleSettingGroupNames QX_INIT_PRIORITY(GroupList) = {
    GroupNameLocating,         GroupNameMainStructure,   GroupNameFoundation,
    GroupNameTerrainAndSite,   GroupNameConstruction,    GroupNameViewAnnotation,
    GroupNameCustomComponents, GroupNameImportedObjects, GroupNameLinkedObjects,
};

namespace
{
const vela::LoadStepNote listNoted QX_INIT_PRIORITY(GroupList)(L"group list");
} // namespace
} // namespace qx
