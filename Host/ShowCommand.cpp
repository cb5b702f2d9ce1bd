// "show FILE": reads a project file without upgrading it and prints what the upgrades look at.
#include "HostCommand.h"
#include "LoadErrorNames.h"
#include "ShowPrinters.h"

#include "VelaModel/DocumentFile.h"
#include "VelaModel/DocumentManager.h"

#include <algorithm>

namespace host
{
namespace
{
// Printers register from the static initialisers of other source files, whose order across files
// is not defined. A function-local static is built on the first call, so the list exists before
// the first insertion whichever file comes first.
std::vector<ShowPrinter>& Printers()
{
    static std::vector<ShowPrinter> printers;
    return printers;
}

const HostCommandRegistrar registrar({
    "show",
    "FILE",
    "read a project file without upgrading it; print its upgrade record and what the upgrades repair",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        // Both ways of failing, the path check and the load, end in this one message and status 1.
        // Returning the status lets the callers write "return refuse(...)".
        const auto refuse = [&](const std::string& why)
        {
            err << "qxhost: cannot read the project file '" << arguments[0] << "': " << why << '\n';
            return 1;
        };
        std::wstring cause;
        // The path is checked first because this check gives a named error and perhaps a cause,
        // while the load below reports its failures by throwing.
        const vela::DocumentLoadError pathError = vela::DocumentManager::CheckFilePath(Widen(arguments[0]), cause);
        if (pathError != vela::DocumentLoadError::NoError)
            return refuse(DescribeLoadError(pathError) + (cause.empty() ? "" : ": " + Narrow(cause)));
        // Declared outside the try block so that the document outlives it and is still there for
        // the printers.
        vela::OwnerPtr<vela::Document> document;
        try
        {
            document = vela::DocumentFile::Load(Widen(arguments[0]));
        }
        catch (const std::exception& error)
        {
            return refuse(error.what());
        }
        for (const ShowPrinter& printer : ShowPrinters::All())
            printer.print(*document, out);
        return 0;
    },
});
} // namespace

void ShowPrinters::Register(ShowPrinter printer)
{
    // Inserting at the upper bound keeps the list sorted by order, and printers of equal order
    // stay in the sequence they registered. With 100, 300 and 410 present, a printer of order 400
    // goes in before 410. This is why All can hand out the list without sorting it.
    auto& printers = Printers();
    printers.insert(std::upper_bound(printers.begin(), printers.end(), printer,
                                     [](const ShowPrinter& a, const ShowPrinter& b) { return a.order < b.order; }),
                    std::move(printer));
}

const std::vector<ShowPrinter>& ShowPrinters::All()
{
    return Printers();
}

std::string NameOf(const vela::IElement& element)
{
    const vela::IElementBasicInformation* information = element.GetBasicInformation();
    return information ? Narrow(information->GetName()) : "(no name)";
}
} // namespace host
