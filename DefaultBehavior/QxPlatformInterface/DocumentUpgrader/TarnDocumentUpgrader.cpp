// The upgrader "DocUpgrade0": loads the standard hatch patterns into a project document again.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "QxDebugWarning.h"
#include "VelaModelInterface/IDocument.h"

namespace
{
void DocUpgrade0Routine(void* document)
{
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        QX_DEBUG_WARN("DocUpgrade0Routine", L"pDoc为空");
        return;
    }
    if (pDoc->IsFamilyDocument())
        return;
    qx::NewTarnProjectDocumentInitializer::LoadHatchPatterns(pDoc);
}

QX_DOC_UPGRADER(9, DocUpgrade0Routine);
} // namespace
