// Names of elements that no other element of the same category has, found through the document's name index.
#include "QxModelBase/AutoNameManager.h"

#include "VelaModel/Document.h"

namespace qx
{
namespace
{
/// The name the element is to get, its own current name not counting as taken; empty when there is none.
std::wstring UnrepeatableName(vela::Document& document, const vela::UniIdentity& category, const std::wstring& name,
                              const std::wstring& current)
{
    vela::ElementNameIndex& index = document.GetNameIndex();
    if (!name.empty() && !index.IsTakenByAnother(category, name, current))
        return name;
    if (!name.empty())
        return index.LowestFreeName(category, name, current);
    const vela::CategoryLibrary* library = document.GetCategoryLibrary();
    const vela::ICategory* entry = library ? library->GetCategory(category) : nullptr;
    if (!entry || entry->GetName().empty())
        return std::wstring();
    return index.LowestFreeName(category, entry->GetName(), current);
}
} // namespace

bool AutoNameManager::SetUnrepeatableName(vela::IElement* element, const std::wstring& name)
{
    auto* concrete = dynamic_cast<vela::Element*>(element);
    vela::IElementBasicInformation* information = concrete ? concrete->GetBasicInformation() : nullptr;
    vela::Document* document = concrete ? concrete->GetDocument() : nullptr;
    if (!information || !document)
        return false;
    const std::wstring unrepeatable =
        UnrepeatableName(*document, information->GetCategoryUid(), name, information->GetName());
    if (unrepeatable.empty())
        return false;
    information->SetName(unrepeatable);
    return true;
}
} // namespace qx
