// "open": opens a project file as the application does, and tells what the user would be told.
#include "HostCommand.h"
#include "LoadErrorNames.h"
#include "OpenedUpgrades.h"

#include "Utils/QxDocUtils.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModelInterface/IDocument.h"

namespace
{
// Registers "open", which opens a project file through QxDocUtils::OpenDocument and prints the
// outcome before it decides on the status. The report is printed whether or not a document was
// opened; with --save-as an opened document is then also written elsewhere.
const host::HostCommandRegistrar registrar({
    "open",
    "PATH",
    "open a project file, upgrading it; print whether a document was opened, both error codes, the message and "
    "the upgraders run; fails unless opened with neither error",
    [](const host::HostArguments& arguments, std::ostream& out, std::ostream& err)
    {
        vela::IDocument* document = nullptr;
        vela::DocumentLoadError loadError = vela::DocumentLoadError::NoError;
        qx::QxDocumentLoadError productError = qx::QxDocumentLoadError::None;
        std::wstring message;
        const bool opened = qx::QxDocUtils::OpenDocument(host::Widen(arguments[0]), false, false, false, document,
                                                         loadError, productError, message);
        out << "document opened: " << (opened ? "yes" : "no") << '\n'
            << "platform load error: " << host::DescribeLoadError(loadError) << '\n'
            << "product load error: " << host::DescribeProductLoadError(productError) << '\n'
            << "message: " << host::Narrow(message) << '\n';
        // The last recorded load call is taken as the one just made, so this has to stay after
        // OpenDocument, with no other load in between.
        const auto& load = vela::DocumentManager::GetInstance()->GetLoadCalls().back();
        if (!load.cause.empty())
            out << "cause: " << host::Narrow(load.cause) << '\n';
        if (load.validatorCalled && !load.validatorResult)
            out << "validator: " << host::Narrow(load.validatorMessage) << '\n';
        host::PrintUpgradesRun(out);
        // The condition below tests opened first, so the document is dereferenced only after a
        // successful open; when nothing was opened, --save-as is passed over without a message of
        // its own.
        const auto saveAs = arguments.options.find("--save-as");
        std::wstring why;
        if (opened && saveAs != arguments.options.end() &&
            !host::SaveOpenedAs(*document, host::Widen(saveAs->second), why))
        {
            err << "qxhost: cannot write the project file '" << saveAs->second
                << "' or its version file: " << host::Narrow(why) << '\n';
            return host::HostStatus::Failed;
        }
        // A document opened with a load error such as 6, FileInUseOpenedReadOnly, still gives
        // status 1, even when its copy was written.
        const bool clean =
            loadError == vela::DocumentLoadError::NoError && productError == qx::QxDocumentLoadError::None;
        return opened && clean ? host::HostStatus::Done : host::HostStatus::Failed;
    },
    {{"--save-as", "OUT", "write the opened document to OUT"}},
});
} // namespace
