// Saving a project as the application does: the project file, and the version file in its data folder.
#pragma once

#include "VelaModel/Document.h"

#include <string>

namespace host
{
/// The name of the version file in a project's custom data folder.
extern const wchar_t* const VersionFileName;

/// Writes the document to path and "quarrix_version.txt" into its custom data folder, with the
/// application's version and the project's identifier. False when either cannot be written.
bool SaveProject(const vela::Document& document, const std::wstring& path, const std::wstring& version,
                 const std::wstring& projectUniqueIdentifier);
} // namespace host
