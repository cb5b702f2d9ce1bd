// "save": writes a new, empty project document and its version file, as the application saves a project.
#include "HostCommand.h"
#include "ProjectFiles.h"

#include "QxAidedModel/QxOpenDocumentManager.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModelInterface/UniIdentity.h"

namespace
{
const host::HostCommandRegistrar registrar({
    "save",
    "PATH [VERSION [IDENTIFIER]]",
    "save a new project file with its version file (default: the application's version, a fresh GUID)",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        if (arguments.empty() || arguments.size() > 3)
        {
            err << "qxhost: save takes PATH [VERSION [IDENTIFIER]]\n";
            return 2;
        }
        const std::wstring path = host::Widen(arguments[0]);
        const std::wstring version = arguments.size() > 1 ? host::Widen(arguments[1])
                                                          : qx::QxOpenDocumentManager::GetInstance()->GetAppVersion();
        const std::wstring identifier =
            arguments.size() > 2 ? host::Widen(arguments[2]) : vela::UniIdentity::Create().GetGuidString();
        const auto document = vela::DocumentManager::GetInstance()->CreateDocument(vela::DocumentKind::Project);
        std::wstring why;
        if (!host::SaveProject(*document, path, version, identifier, why))
        {
            err << "qxhost: cannot write the project file '" << arguments[0] << "' or its version file: "
                << host::Narrow(why) << '\n';
            return 1;
        }
        out << "saved " << arguments[0] << " (version " << host::Narrow(version) << ", identifier "
            << host::Narrow(identifier) << ")\n";
        return 0;
    },
});
} // namespace
