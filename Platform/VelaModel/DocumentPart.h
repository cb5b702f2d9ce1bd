// A part of a document's state beside its elements and categories (a manager, a table of settings).
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaFoundation/VelaExport.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vela
{
class Document;

/// Every document gets one instance of each registered part. A part is saved with the document and
/// loaded back, which also serves the rollback of an uncommitted transaction.
class VELA_API DocumentPart
{
public:
    virtual ~DocumentPart();
    /// The key under which the part is stored; unique among parts.
    virtual std::string GetPartKey() const = 0;
    virtual void Save(nlohmann::json& out) const = 0;
    /// Replaces the part's state; an absent key in a stored document reaches here as null.
    virtual void Load(const nlohmann::json& in) = 0;
};

class VELA_API DocumentParts
{
public:
    using Factory = std::function<OwnerPtr<DocumentPart>(Document&)>;
    static void Register(Factory factory);
    static const std::vector<Factory>& All();
};

struct VELA_API DocumentPartRegistrar
{
    explicit DocumentPartRegistrar(DocumentParts::Factory factory) { DocumentParts::Register(std::move(factory)); }
};
} // namespace vela
