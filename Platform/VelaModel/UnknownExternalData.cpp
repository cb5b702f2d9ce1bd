// External data of a kind this application does not know, kept as it was stored.
#include "VelaModel/UnknownExternalData.h"

namespace vela
{
UnknownExternalData::UnknownExternalData(std::string kind, nlohmann::json fields)
    : kind(std::move(kind)), fields(std::move(fields))
{
}

UnknownExternalData::~UnknownExternalData() = default;

void UnknownExternalData::SaveSchematic(nlohmann::json& out) const
{
    out = fields;
}

void UnknownExternalData::LoadSchematic(const nlohmann::json& in)
{
    fields = in;
}

bool UnknownExternalData::SetOwnerElement(IElement* element)
{
    owner = element;
    return element != nullptr;
}
} // namespace vela
