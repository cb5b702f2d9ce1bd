// The platform's regenerator: rebuilds the bodies of instances that need regeneration, and records its calls.
#pragma once

#include "VelaModel/DocumentPart.h"
#include "VelaModelInterface/IDocument.h"

#include <vector>

namespace vela
{
class Document;

/// An instance that needs regeneration gets a box of its type's size at its placement, and its flag is cleared;
/// one without a type or without geometry, or whose type's size makes no box, stays as it is. Elements are
/// changed in place.
class VELA_API Regenerator : public DocumentPart, public IRegenerator
{
public:
    explicit Regenerator(Document& document) : document(document) {}
    ~Regenerator() override;

    void RegenerateElements(const std::vector<ElementId>& ids) override;
    /// The list of every call received while call recording is on, in order; loading the document clears it.
    const std::vector<std::vector<ElementId>>& GetCalls() const { return calls; }

    std::string GetPartKey() const override { return "regenerator"; }
    void Save(nlohmann::json&) const override {}
    void Load(const nlohmann::json&) override { calls.clear(); }

private:
    Document& document;
    std::vector<std::vector<ElementId>> calls;
};
} // namespace vela
