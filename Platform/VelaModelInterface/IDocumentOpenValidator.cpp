// The check that the document manager runs on a project's custom data folder while it opens the project.
#include "VelaModelInterface/IDocumentOpenValidator.h"

namespace vela
{
IDocumentOpenValidator::IDocumentOpenValidator() = default;
IDocumentOpenValidator::IDocumentOpenValidator(const IDocumentOpenValidator&) = default;
IDocumentOpenValidator& IDocumentOpenValidator::operator=(const IDocumentOpenValidator&) = default;
IDocumentOpenValidator::~IDocumentOpenValidator() = default;
VELA_DEFINE_QUERY_OBJECT(IDocumentOpenValidator, IObject, "vela::IDocumentOpenValidator")
} // namespace vela
