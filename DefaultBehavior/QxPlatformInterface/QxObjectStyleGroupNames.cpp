// The nine translated object-style group names and the shared, changeable list of groups, made at load time.
#include "QxObjectStyleGroupNames.h"

#include "QxLoadOrder.h"
#include "QxTranslate.h"
#include "VelaFoundation/LoadSequence.h"

namespace qx
{
// Defined in this order so that the translations are asked for in the order of the groups.
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameLocating = detail::Translate(L"定位");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameMainStructure = detail::Translate(L"主体结构");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameFoundation = detail::Translate(L"基础");
QX_LOAD_ORDER(detail::LoadOrderGroupNames)
const std::wstring GroupNameTerrainAndSite = detail::Translate(L"地形与场地");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameConstruction = detail::Translate(L"施工");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameViewAnnotation = detail::Translate(L"视图注释");
QX_LOAD_ORDER(detail::LoadOrderGroupNames)
const std::wstring GroupNameCustomComponents = detail::Translate(L"自定义构件");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameImportedObjects = detail::Translate(L"导入对象");
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const std::wstring GroupNameLinkedObjects = detail::Translate(L"链接对象");

namespace
{
QX_LOAD_ORDER(detail::LoadOrderGroupNames) const vela::LoadStepNote namesNoted(L"group names");
} // namespace

QX_LOAD_ORDER(detail::LoadOrderGroupList)
std::vector<std::wstring> ObjectStyleSettingGroupNames = {
    GroupNameLocating,         GroupNameMainStructure,   GroupNameFoundation,
    GroupNameTerrainAndSite,   GroupNameConstruction,    GroupNameViewAnnotation,
    GroupNameCustomComponents, GroupNameImportedObjects, GroupNameLinkedObjects,
};

namespace
{
QX_LOAD_ORDER(detail::LoadOrderGroupList) const vela::LoadStepNote listNoted(L"group list");
} // namespace
} // namespace qx
