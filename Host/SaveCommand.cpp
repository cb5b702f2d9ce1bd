// "save": writes a new, empty project document and its version file, as the application saves a project.
#include "HostCommand.h"
#include "ProjectFiles.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModelInterface/UniIdentity.h"

namespace
{
// A version as the application writes it: four numbers separated by dots, such as "1.6.0.0".
bool IsFourPartVersion(const std::string& version)
{
    int parts = 1;
    bool digitBefore = false;
    for (const char c : version)
    {
        if (c == '.' && digitBefore)
        {
            ++parts;
            digitBefore = false;
        }
        else if (c >= '0' && c <= '9')
            digitBefore = true;
        else
            return false;
    }
    return parts == 4 && digitBefore;
}

const host::HostCommandRegistrar registrar({
    "save",
    "PATH [VERSION [IDENTIFIER]]",
    "save a new project file with its version file (default: the application's version, a fresh GUID)",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        // Checked before the document is created, so a malformed version leaves nothing written.
        // Only a version typed by the user is checked; the application's own version is used as it
        // comes.
        if (arguments.size() > 1 && !IsFourPartVersion(arguments[1]))
        {
            err << "qxhost save: the version '" << arguments[1]
                << "' is not four numbers separated by dots, such as 1.6.0.0\n";
            return host::HostStatus::UsageError;
        }
        const std::wstring path = host::Widen(arguments[0]);
        const std::wstring version = arguments.size() > 1 ? host::Widen(arguments[1])
                                                          : qx::QxOpenDocumentManager::GetInstance()->GetAppVersion();
        // A given identifier is passed on as typed. Without one a GUID is created on each run, so
        // saving twice to the same path gives two different identifiers.
        const std::wstring identifier =
            arguments.size() > 2 ? host::Widen(arguments[2]) : vela::UniIdentity::Create().GetGuidString();
        const auto document = vela::DocumentManager::GetInstance()->CreateDocument(vela::DocumentKind::Project);
        std::wstring why;
        // SaveProject covers both the project file and its version file, and a failure of either
        // ends here with the reason in why. The status 1 keeps a failed write apart from the
        // UsageError given for a malformed version.
        if (!host::SaveProject(*document, path, version, identifier, why))
        {
            err << "qxhost: cannot write the project file '" << arguments[0]
                << "' or its version file: " << host::Narrow(why) << '\n';
            return 1;
        }
        out << "saved " << arguments[0] << " (version " << host::Narrow(version) << ", identifier "
            << host::Narrow(identifier) << ")\n";
        return 0;
    },
});
} // namespace
