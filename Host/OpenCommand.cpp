// "open": opens a project file as the application does, and tells what the user would be told.
#include "HostCommand.h"
#include "OpenedUpgrades.h"

#include "Utils/QxDocUtils.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModelInterface/IDocument.h"

namespace
{
const host::HostCommandRegistrar registrar({
    "open",
    "PATH [--save-as OUT]",
    "open a project file, upgrading it; print whether a document was opened, both error codes, the message and "
    "the upgraders run; with --save-as write the opened document to OUT",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        const bool saveAs = arguments.size() == 3 && arguments[1] == "--save-as";
        if (arguments.size() != 1 && !saveAs)
        {
            err << "qxhost: open takes one PATH, optionally followed by --save-as OUT\n";
            return 2;
        }
        vela::IDocument* document = nullptr;
        vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
        qx::QxDocumentLoadError productError = qx::QxDocumentLoadError::None;
        std::wstring message;
        const bool opened = qx::QxDocUtils::OpenDocument(host::Widen(arguments[0]), false, false, false, document,
                                                         loadError, productError, message);
        out << "document opened: " << (opened ? "yes" : "no") << '\n'
            << "platform load error: " << static_cast<int>(loadError) << '\n'
            << "product load error: " << static_cast<int>(productError) << '\n'
            << "message: " << host::Narrow(message) << '\n';
        const auto& load = vela::DocumentManager::GetInstance()->GetLoadCalls().back();
        if (!load.cause.empty())
            out << "cause: " << host::Narrow(load.cause) << '\n';
        if (load.validatorCalled && !load.validatorResult)
            out << "validator: " << host::Narrow(load.validatorMessage) << '\n';
        host::PrintUpgradesRun(out);
        std::wstring why;
        if (opened && saveAs && !host::SaveOpenedAs(*document, host::Widen(arguments[2]), why))
        {
            err << "qxhost: cannot write the project file '" << arguments[2] << "' or its version file: "
                << host::Narrow(why) << '\n';
            return 1;
        }
        return opened ? 0 : 1;
    },
});
} // namespace
