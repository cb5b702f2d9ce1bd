// "show": the hatch patterns, which "DocUpgrade0" loads again.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IFillPattern.h"

namespace
{
// Order 300 places the patterns between the parameter overriders at 200 and the structural plates
// at 400. With no patterns the heading still appears, with a count of 0.
const host::ShowPrinterRegistrar printer({
    300,
    [](vela::Document& document, std::ostream& out)
    {
        const auto patterns = vela::ElementsOf<vela::IFillPattern>(&document);
        out << "hatch patterns: " << patterns.size() << '\n';
        for (const vela::IFillPattern* pattern : patterns)
            out << "  " << host::Narrow(pattern->GetName()) << '\n';
    },
});
} // namespace
