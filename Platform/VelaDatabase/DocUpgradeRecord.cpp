// A document's upgrade record: the upgraders it has had, stored with it.
#include "VelaDatabase/DocUpgradeRecord.h"

#include "VelaModel/Document.h"
#include "VelaModel/JsonStorage.h"

#include <stdexcept>

namespace vela
{
namespace
{
// Makes the record a part of each document and keeps its GUIDs twice: a list that preserves the
// order for storage and a hash set that answers Has. Add and Load must change both together, or
// lookups and the stored file would disagree.
const DocumentPartRegistrar part([](Document&) { return OwnerPtr<DocumentPart>(new DocUpgradeRecord()); });
} // namespace

DocUpgradeRecord* DocUpgradeRecord::Of(IDocument* document)
{
    // The cast gives null for a null pointer too, so callers need only test the result.
    auto* concrete = dynamic_cast<Document*>(document);
    return concrete ? concrete->FindPart<DocUpgradeRecord>() : nullptr;
}

bool DocUpgradeRecord::Has(const GUID& id) const
{
    return held.contains(UniIdentity(id));
}

void DocUpgradeRecord::Add(const GUID& id)
{
    // The insertion reports whether the GUID was new; a repeated one leaves the list alone.
    if (held.insert(UniIdentity(id)).second)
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
    // Both containers are filled aside and take over only once every entry has passed. A null
    // value leaves them empty, which clears the record.
    std::vector<GUID> loaded;
    absl::flat_hash_set<UniIdentity, std::hash<UniIdentity>> loadedSet;
    if (!in.is_null())
    {
        const nlohmann::json& entries = storage::Array(in);
        loaded.reserve(entries.size());
        loadedSet.reserve(entries.size());
        for (const auto& entry : entries)
        {
            const GUID id = storage::StrictGuid(entry);
            if (!loadedSet.insert(UniIdentity(id)).second)
                storage::Damaged(entry, "an upgrader named twice");
            loaded.push_back(id);
        }
    }
    upgraders = std::move(loaded);
    held = std::move(loadedSet);
}
} // namespace vela
