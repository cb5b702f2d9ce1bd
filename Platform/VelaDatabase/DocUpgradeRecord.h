// A document's upgrade record: the upgraders it has had, stored with it.
#pragma once

#include "VelaDevService/Guid.h"
#include "VelaModel/DocumentPart.h"
#include "VelaModelInterface/UniIdentity.h"

#include <absl/container/flat_hash_set.h>

#include <functional>
#include <vector>

namespace vela
{
class IDocument;

/// Stored under the key "upgrades" as the upgraders' GUIDs in registry text form, in the order they were
/// added. A file without the key has had none. GUIDs of upgraders this process does not know are kept
/// and written back. Reading refuses anything but an array of distinct GUID texts in braces.
class VELA_API DocUpgradeRecord : public DocumentPart
{
public:
    /// The record of a platform document; null for any other document.
    static DocUpgradeRecord* Of(IDocument* document);

    bool Has(const GUID& id) const;
    /// Adds the GUID unless the record holds it already.
    void Add(const GUID& id);
    const std::vector<GUID>& GetAll() const { return upgraders; }

    std::string GetPartKey() const override { return "upgrades"; }
    void Save(nlohmann::json& out) const override;
    void Load(const nlohmann::json& in) override;

private:
    std::vector<GUID> upgraders; ///< in the order added, as stored
    /// The same GUIDs, for lookups: a record may name many upgraders this process does not know.
    absl::flat_hash_set<UniIdentity, std::hash<UniIdentity>> held;
};
} // namespace vela
