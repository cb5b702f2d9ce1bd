// The document upgrade manager: keeps the registered upgraders and brings documents up to date with them.
#pragma once

#include "VelaDatabase/NdbDocUpgrader.h"
#include "VelaFoundation/OwnerPtr.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace vela
{
class Document;

/// Raised out of UpgradeDocument when a routine throws; names the upgrader.
class VELA_API DocUpgradeFailed : public std::runtime_error
{
public:
    DocUpgradeFailed(const GUID& id, const std::wstring& name, const std::string& cause);
    const GUID& GetId() const { return id; }

private:
    GUID id;
};

/// Upgraders run in the order of their registration. Registrations are made while modules load and stay
/// for the whole process; the reset between tests drops only upgraders added after the first reset (by a
/// test) and clears the records.
class VELA_API NdbDocUpgradeManager
{
public:
    static NdbDocUpgradeManager* GetInstance();

    /// Takes ownership. An empty owner, or an upgrader whose GUID the manager holds already, is refused:
    /// it is dropped and the refusal recorded.
    void AddDocUpgrader(OwnerPtr<NdbDocUpgrader> upgrader);
    const std::vector<OwnerPtr<NdbDocUpgrader>>& GetDocUpgraders() const { return upgraders; }

    /// Marks the new document as having had every registered upgrader: it is current.
    void RecordAllUpgraders(Document& document) const;
    /// Runs each registered upgrader that the document's record lacks, in order, once, and records its
    /// GUID when its routine returns. A routine that throws is left unrecorded, nothing after it runs and
    /// DocUpgradeFailed is raised; the document stays as the routine left it, undone by nothing here (the
    /// open discards it; a caller that keeps it opens a transaction around the call). Gives the upgraders run.
    std::vector<const NdbDocUpgrader*> UpgradeDocument(Document& document);

    struct Refusal
    {
        GUID id{};
        std::wstring name;
        std::wstring reason;
    };
    const std::vector<Refusal>& GetRefusals() const { return refusals; }

    struct Run
    {
        GUID id{};
        std::wstring name;
        bool completed = false;
        std::wstring failure; ///< what the routine threw
    };
    /// Every routine run since the last reset, in order.
    const std::vector<Run>& GetRuns() const { return runs; }

    void Reset();

private:
    std::vector<OwnerPtr<NdbDocUpgrader>> upgraders;
    std::optional<std::size_t> loadedCount;
    std::vector<Refusal> refusals;
    std::vector<Run> runs;
};
} // namespace vela
