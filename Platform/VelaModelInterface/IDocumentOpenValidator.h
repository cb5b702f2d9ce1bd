// The check that the document manager runs on a project's custom data folder while it opens the project.
#pragma once

#include "VelaModelInterface/IObject.h"

#include <string>

namespace vela
{
class VELA_API IDocumentOpenValidator : public IObject
{
public:
    IDocumentOpenValidator();
    IDocumentOpenValidator(const IDocumentOpenValidator& other);
    IDocumentOpenValidator& operator=(const IDocumentOpenValidator& other);
    ~IDocumentOpenValidator() override;

    VELA_DECLARE_QUERY_OBJECT()

    /// Called with the project's custom data folder before the document is read; false when the check failed.
    virtual bool ValidateBoforeDocumentOpen(const std::wstring& customDataFolderPath) = 0;
    /// What went wrong in the last failed check, for the document manager to show.
    virtual const std::wstring& GetErrorMessage() = 0;
};
} // namespace vela
