// The set-up of a new project document: building, levels, views, survey point and hatch patterns.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaModelInterface/IDocumentInitializer.h"

#include <string>

namespace qx
{
class QX_PLATFORM_INTERFACE_API NewTarnProjectDocumentInitializer : public vela::IDocumentInitializer
{
public:
    NewTarnProjectDocumentInitializer();
    /// With a prefix the level type is named after it and no levels or level views are made.
    explicit NewTarnProjectDocumentInitializer(const std::wstring& levelTypeNamePrefix);
    NewTarnProjectDocumentInitializer(const NewTarnProjectDocumentInitializer& other);
    NewTarnProjectDocumentInitializer& operator=(const NewTarnProjectDocumentInitializer& other);
    ~NewTarnProjectDocumentInitializer() override;

    /// Fills the document inside one user transaction; false, with nothing committed, when a step fails.
    bool InitializeDocument(vela::IDocument* document) override;

    /// Creates the standard hatch patterns from the SDK folder's pattern file, or refreshes those the
    /// document has. Runs inside the caller's transaction.
    static void LoadHatchPatterns(vela::IDocument* document);

private:
    std::wstring levelTypeNamePrefix;
};
} // namespace qx
