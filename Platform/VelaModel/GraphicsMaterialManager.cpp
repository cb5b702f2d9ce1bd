// The platform's material manager: one graphics material element per category of a document.
#include "VelaModel/GraphicsMaterialManager.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"
#include "VelaModel/GraphicsMaterial.h"

namespace vela
{
namespace
{
// Registers a part that gives a document its manager, which maps category identities to the ids of
// material elements. Creation adds the element to the document first, since the id to record comes
// from there.
const DocumentPartRegistrar materialPart([](Document& document)
                                         { return MakeOwner<GraphicsMaterialManager>(document); });
}

GraphicsMaterialManager::GraphicsMaterialManager(Document& document) : document(document) {}
GraphicsMaterialManager::~GraphicsMaterialManager() = default;

ElementId GraphicsMaterialManager::GetGraphicsMaterialIdByCategoryUid(const UniIdentity& category) const
{
    return materialIds.Get(category);
}

ElementId GraphicsMaterialManager::CreateGraphicsMaterialForCategory(const UniIdentity& category)
{
    if (testcontrol::IsCallRecording())
        createCalls.push_back(category);
    // A second request returns InvalidID and not the existing id, which comes from
    // GetGraphicsMaterialIdByCategoryUid.
    if (materialIds.Get(category) != ElementId::InvalidID)
        return ElementId::InvalidID;
    const CategoryLibrary* library = document.GetCategoryLibrary();
    // Without a library or a matching category the material is still created, with the fallback
    // name.
    const ICategory* entry = library ? library->GetCategory(category) : nullptr;
    const ElementId id = document.AddElement(MakeOwner<GraphicsMaterial>(category, entry ? entry->GetName() : L""));
    materialIds.Set(category, id);
    return id;
}
} // namespace vela
