// A building of a project, stored as an element of the building category.
#include "QxModelBase/IBuilding.h"

#include "QxModelBase/ModelElement.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace qx
{
namespace
{
const detail::NamedKind building{"qx::Building", vela::BuiltInCategoryUniIdentities::BICU_BUILDING, ModelCall::Building,
                                 ModelCall::BuildingOwnerElement};
const vela::ElementKindRegistrar kind = detail::RegisterNamed<IBuilding>(building);
} // namespace

IBuilding::~IBuilding() = default;

const std::string& IBuilding::ClassType()
{
    static const std::string name("qx::IBuilding");
    return name;
}

IBuilding* IBuilding::Create(vela::IDocument* document, const std::wstring& name)
{
    return detail::CreateNamed<IBuilding>(building, document, name);
}
} // namespace qx
