// The platform's style manager: one graphics style element per category of a document.
#include "VelaModel/GraphicsStyleManager.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/Document.h"
#include "VelaModel/GraphicsStyle.h"

namespace vela
{
namespace
{
// Maps each category to the id of its style element: creation hands the new element to the
// document and keeps only the id here, which lookups then read.
const DocumentPartRegistrar stylePart([](Document& document) { return MakeOwner<GraphicsStyleManager>(document); });
}

GraphicsStyleManager::GraphicsStyleManager(Document& document) : document(document) {}
GraphicsStyleManager::~GraphicsStyleManager() = default;

ElementId GraphicsStyleManager::GetGraphicsStyleIdByCategoryUid(const UniIdentity& category) const
{
    return styleIds.Get(category);
}

ElementId GraphicsStyleManager::CreateGraphicsStyleForCategory(const UniIdentity& category,
                                                               const IGraphicsStyleData& data)
{
    // Recorded ahead of the check below, so refused calls are listed too.
    if (testcontrol::IsCallRecording())
        createCalls.push_back({category, GraphicsStyleData::SerialNumberOf(data)});
    // An InvalidID entry counts as no style, so such a category can get a new one.
    if (GetGraphicsStyleIdByCategoryUid(category) != ElementId::InvalidID)
        return ElementId::InvalidID;
    // The id comes from the document, so the map entry can only follow.
    const ElementId id = document.AddElement(MakeOwner<GraphicsStyle>(category, data.GetValues()));
    styleIds.Set(category, id);
    return id;
}
} // namespace vela
