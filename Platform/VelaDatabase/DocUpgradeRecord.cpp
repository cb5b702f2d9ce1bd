// A document's upgrade record: the upgraders it has had, stored with it.
#include "VelaDatabase/DocUpgradeRecord.h"

#include "VelaModel/Document.h"
#include "VelaModel/JsonStorage.h"

#include <algorithm>
#include <stdexcept>

namespace vela
{
namespace
{
const DocumentPartRegistrar part([](Document&) { return OwnerPtr<DocumentPart>(new DocUpgradeRecord()); });
} // namespace

DocUpgradeRecord* DocUpgradeRecord::Of(IDocument* document)
{
    auto* concrete = dynamic_cast<Document*>(document);
    return concrete ? concrete->FindPart<DocUpgradeRecord>() : nullptr;
}

bool DocUpgradeRecord::Has(const GUID& id) const
{
    return std::find(upgraders.begin(), upgraders.end(), id) != upgraders.end();
}

void DocUpgradeRecord::Add(const GUID& id)
{
    if (!Has(id))
        upgraders.push_back(id);
}

void DocUpgradeRecord::Save(nlohmann::json& out) const
{
    out = nlohmann::json::array();
    for (const GUID& id : upgraders)
        out.push_back(storage::Text(GuidUtils::ToString(id)));
}

void DocUpgradeRecord::Load(const nlohmann::json& in)
{
    std::vector<GUID> loaded;
    if (!in.is_null())
    {
        for (const auto& entry : storage::Array(in))
        {
            const GUID id = storage::StrictGuid(entry);
            if (std::find(loaded.begin(), loaded.end(), id) != loaded.end())
                storage::Damaged(entry, "an upgrader named twice");
            loaded.push_back(id);
        }
    }
    upgraders = std::move(loaded);
}
} // namespace vela
