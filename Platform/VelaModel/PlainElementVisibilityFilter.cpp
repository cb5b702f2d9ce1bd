// The platform's own named filter: it shows every element and lets every element be edited.
#include "VelaModel/PlainElementVisibilityFilter.h"

#include "VelaModel/ElementVisibilityFilterManager.h"
#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
// Registration, the query-object macro, the class GUID and the serialization kind all use this
// string, so changing it changes the GUID and the kind together.
const char* const kKind = "vela::PlainElementVisibilityFilter";

// The factory's filter has an empty name until LoadFields sets one.
const ElementVisibilityFilterKindRegistrar kind(kKind, [] { return MakeOwner<PlainElementVisibilityFilter>(); });
} // namespace

PlainElementVisibilityFilter::PlainElementVisibilityFilter(const std::wstring& name) : name(name) {}
PlainElementVisibilityFilter::~PlainElementVisibilityFilter() = default;
VELA_DEFINE_QUERY_OBJECT(PlainElementVisibilityFilter, IElementVisibilityFilter, kKind)

GUID PlainElementVisibilityFilter::GetClassGuid()
{
    // Derived from the name on the first call and kept for later ones.
    static const GUID guid = GuidUtils::FromName(kKind);
    return guid;
}

ISerializationBehavior* PlainElementVisibilityFilter::GetSerializationBehavior() const
{
    // The filter is its own serialization behaviour, so the pointer is valid only as long as the
    // filter. The cast is needed because this method is const and its result is not.
    return const_cast<PlainElementVisibilityFilter*>(this);
}

ICloneBehavior* PlainElementVisibilityFilter::GetCloneBehavior() const
{
    return nullptr;
}
std::wstring PlainElementVisibilityFilter::GetName()
{
    return name;
}
bool PlainElementVisibilityFilter::IsElementVisible(const IModelView*, const IElement*) const
{
    return true;
}
bool PlainElementVisibilityFilter::IsElementEditable(const IModelView*, const IElement*) const
{
    return true;
}
void PlainElementVisibilityFilter::EnableFilter(bool enable)
{
    // Only recorded for IsFilterEnabled; the visible and editable answers do not depend on it.
    enabled = enable;
}
bool PlainElementVisibilityFilter::IsFilterEnabled() const
{
    return enabled;
}
std::wstring PlainElementVisibilityFilter::GetDisplayName()
{
    return name;
}
std::string PlainElementVisibilityFilter::GetSerializationKind() const
{
    return kKind;
}
void PlainElementVisibilityFilter::SaveFields(nlohmann::json& out) const
{
    // The enabled flag is not stored, so LoadFields leaves it as it is.
    out["name"] = storage::Text(name);
}
void PlainElementVisibilityFilter::LoadFields(const nlohmann::json& in)
{
    name = storage::Text(in.at("name"));
}
} // namespace vela
