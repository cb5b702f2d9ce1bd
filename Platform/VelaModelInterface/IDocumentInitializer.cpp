// The platform's hook for filling a new document before the user sees it.
#include "VelaModelInterface/IDocumentInitializer.h"

namespace vela
{
IDocumentInitializer::IDocumentInitializer() = default;
IDocumentInitializer::IDocumentInitializer(const IDocumentInitializer&) = default;
IDocumentInitializer& IDocumentInitializer::operator=(const IDocumentInitializer&) = default;
IDocumentInitializer::~IDocumentInitializer() = default;
VELA_DEFINE_QUERY_OBJECT(IDocumentInitializer, IObject, "vela::IDocumentInitializer")
} // namespace vela
