// What "open" adds about the upgrades run on opening, and saving the upgraded document elsewhere.
#pragma once

#include <ostream>
#include <string>

namespace vela
{
class IDocument;
}

namespace host
{
/// "upgraders run: N", a line per upgrader run (name and GUID), and one for an upgrader that failed.
void PrintUpgradesRun(std::ostream& out);
/// Writes the opened document to path with a version file of the application's version and the opened
/// project's identifier; false when it cannot be written.
bool SaveOpenedAs(const vela::IDocument& document, const std::wstring& path);
} // namespace host
