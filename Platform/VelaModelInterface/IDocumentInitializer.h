// The platform's hook for filling a new document before the user sees it.
#pragma once

#include "VelaModelInterface/IObject.h"

namespace vela
{
class IDocument;

class VELA_API IDocumentInitializer : public IObject
{
public:
    IDocumentInitializer();
    IDocumentInitializer(const IDocumentInitializer& other);
    IDocumentInitializer& operator=(const IDocumentInitializer& other);
    ~IDocumentInitializer() override;
    VELA_DECLARE_QUERY_OBJECT()

    /// Fills the new document; false when the set-up failed.
    virtual bool InitializeDocument(IDocument* document) = 0;
};
} // namespace vela
