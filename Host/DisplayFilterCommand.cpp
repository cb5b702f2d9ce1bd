// "display-filter": the document display filter of a new project document, added and edited step by step.
#include "HostCommand.h"

#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"
#include "QxDocumentVisibilityFilterUtils.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"
#include "VelaModelInterface/IElementVisibilityFilterManager.h"

namespace
{
using host::Narrow;
using Utils = qx::QxDocumentVisibilityFilterUtils;

// Looks the filter up by name on each call instead of keeping a pointer between steps, so the
// output shows what the document holds at that moment.
void PrintFilter(vela::Document& document, std::ostream& out)
{
    vela::IElementVisibilityFilterManager* manager = document.GetElementVisibilityFilterManager();
    // A null manager becomes a null filter here, so both cases end in the "no display filter"
    // line.
    const auto* filter = vela::quick_cast<qx::QxDocumentDisplayVisibilityFilter>(
        manager ? manager->GetElementVisibilityFilter(Utils::GetDocumentDisplayFilterName()) : nullptr);
    if (!filter)
    {
        out << "  (no display filter)\n";
        return;
    }
    out << "  categories:";
    for (const auto& category : filter->GetCategories())
        out << ' ' << Narrow(qx::CategoryIdentityNames::NameOf(category));
    out << (filter->GetCategories().empty() ? " (none)\n" : "\n") << "  linked files:";
    for (const auto& file : filter->GetFiles())
        out << " \"" << Narrow(file) << '"';
    out << (filter->GetFiles().empty() ? " (none)\n" : "\n");
}

const host::HostCommandRegistrar registrar({
    "display-filter",
    "[CATEGORY [FILE]]",
    "display filter of a new project: add it, add and remove a category and a linked file",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        // Without arguments the command runs on a wall category and "site-survey.qxp". An unknown
        // category returns 1 before a document is created.
        const std::string categoryName = arguments.empty() ? "BICU_STRUCTURE_WALL" : arguments[0];
        const auto category = qx::CategoryIdentityNames::Find(host::Widen(categoryName));
        if (!category)
        {
            err << "qxhost: unknown category '" << categoryName << "'\n";
            return 1;
        }
        const std::wstring file = arguments.size() < 2 ? L"site-survey.qxp" : host::Widen(arguments[1]);
        const std::wstring name = Utils::GetDocumentDisplayFilterName();
        // The project lives only in this local pointer and is not saved here, so each run starts
        // from a new document.
        auto document = vela::Document::CreateProject();

        // The edit is an argument of step and has therefore already run when the body starts: the
        // printed filter is the state after the edit. It is printed for a failed edit too, which
        // helps to see how far the run came.
        const auto step = [&](const std::string& what, bool done)
        {
            out << what << ": " << (done ? "ok" : "failed") << '\n';
            PrintFilter(*document, out);
            return done;
        };
        const std::string fileText = '"' + Narrow(file) + '"';
        // The order matters: the filter is added before anything is put into it, and each removal
        // takes out what an earlier step added. The && chain stops at the first failure, so later
        // edits are neither run nor printed, and the command returns 1.
        const bool done =
            step("add filter " + Narrow(name), Utils::AddVisibilityFilter(document.get(), name)) &&
            step("add category " + categoryName, Utils::AddCategoryToFilter(document.get(), name, *category)) &&
            step("add linked file " + fileText, Utils::AddFileToFilter(document.get(), name, file)) &&
            step("remove category " + categoryName, Utils::RemoveCategoryFromFilter(document.get(), name, *category)) &&
            step("remove linked file " + fileText, Utils::RemoveFileFromFilter(document.get(), name, file));
        return done ? 0 : 1;
    },
});
} // namespace
