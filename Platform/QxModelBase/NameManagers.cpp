// The managers of a document's automatic level and grid names, stored as elements without a category.
#include "QxModelBase/NameManagers.h"

#include "QxModelBase/ModelCalls.h"
#include "VelaModel/ElementWith.h"

namespace qx
{
namespace
{
// Finds or makes the one level name manager and the one grid name manager of a document, each an
// element that adds nothing but its kind. Both classes go through the same two templates: Create
// counts the call, then looks in the document through GetManager and adds an element when there is
// none. The registrars make a blank element of either kind from its kind string.
template <class Manager> class ManagerElement : public vela::ElementWith<Manager>
{
public:
    explicit ManagerElement(const char* kind) : kind(kind) {}
    std::string GetKind() const override { return kind; }

private:
    std::string kind;
};

template <class Manager> Manager* GetManager(vela::IDocument* document)
{
    const auto managers = vela::ElementsOf<Manager>(document);
    return managers.empty() ? nullptr : managers.front();
}

template <class Manager> Manager* CreateManager(vela::IDocument* document, ModelCall call, const char* kind)
{
    // Counted before the lookup, so a call set to fail answers null even when the document already
    // has a manager.
    if (ModelCalls::failures.Count(call))
        return nullptr;
    // This keeps a document at one manager of the type: a second Create returns the existing
    // element and adds nothing.
    if (Manager* existing = GetManager<Manager>(document))
        return existing;
    return vela::AddElementTo(document, vela::MakeOwner<ManagerElement<Manager>>(kind));
}

// One string is the registrar's key, the element's GetKind and the ClassType name, so the three
// cannot drift apart.
const char* const levelKind = "qx::LevelNameManager";
const char* const gridKind = "qx::GridNameManager";
const vela::ElementKindRegistrar levelManager(levelKind, []
                                              { return vela::MakeOwner<ManagerElement<LevelNameManager>>(levelKind); });
const vela::ElementKindRegistrar gridManager(gridKind,
                                             [] { return vela::MakeOwner<ManagerElement<GridNameManager>>(gridKind); });
} // namespace

LevelNameManager::~LevelNameManager() = default;
const std::string& LevelNameManager::ClassType()
{
    static const std::string name(levelKind);
    return name;
}
LevelNameManager* LevelNameManager::Create(vela::IDocument* document)
{
    return CreateManager<LevelNameManager>(document, ModelCall::LevelNameManager, levelKind);
}
LevelNameManager* LevelNameManager::Get(vela::IDocument* document)
{
    return GetManager<LevelNameManager>(document);
}

GridNameManager::~GridNameManager() = default;
const std::string& GridNameManager::ClassType()
{
    static const std::string name(gridKind);
    return name;
}
GridNameManager* GridNameManager::Create(vela::IDocument* document)
{
    return CreateManager<GridNameManager>(document, ModelCall::GridNameManager, gridKind);
}
GridNameManager* GridNameManager::Get(vela::IDocument* document)
{
    return GetManager<GridNameManager>(document);
}
} // namespace qx
