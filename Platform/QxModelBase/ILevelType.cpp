// A type of level, stored as an element of the level-type category.
#include "QxModelBase/ILevelType.h"

#include "QxModelBase/ModelElement.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace qx
{
namespace
{
// Defines the level type through one descriptor of its kind string, category and two call names,
// which both the kind registration and Create pass to the shared helpers.
const detail::NamedKind levelType{"qx::LevelType", vela::BuiltInCategoryUniIdentities::BICU_NEW_LEVEL_TYPE,
                                  ModelCall::LevelType, ModelCall::LevelTypeOwnerElement};
// Stands after the descriptor it reads, because static objects in one source file are initialized
// in order of definition.
const vela::ElementKindRegistrar kind = detail::RegisterNamed<ILevelType>(levelType);
} // namespace

ILevelType::~ILevelType() = default;

const std::string& ILevelType::ClassType()
{
    static const std::string name("qx::ILevelType");
    return name;
}

ILevelType* ILevelType::Create(vela::IDocument* document, const std::wstring& name)
{
    return detail::CreateNamed<ILevelType>(levelType, document, name);
}
} // namespace qx
