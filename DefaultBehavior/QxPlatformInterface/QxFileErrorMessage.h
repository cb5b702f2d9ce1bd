// Texts for the user of the platform's load and save error codes.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaModelInterface/IDocumentManager.h"

#include <string>

namespace qx
{
class QxFileErrorMessage
{
public:
    /// The translated text of a load error; "未知错误" for a value outside the table.
    QX_PLATFORM_INTERFACE_API static std::wstring GetOpenErrorMessage(vela::DocumentLoadError error);
    /// The translated text of a save error; "未知错误" for a value outside the table.
    QX_PLATFORM_INTERFACE_API static std::wstring GetSaveErrorMessage(vela::DocumentSaveError error);

    QX_PLATFORM_INTERFACE_API QxFileErrorMessage& operator=(const QxFileErrorMessage& other);
    QX_PLATFORM_INTERFACE_API QxFileErrorMessage& operator=(QxFileErrorMessage&& other) noexcept;
};
} // namespace qx
