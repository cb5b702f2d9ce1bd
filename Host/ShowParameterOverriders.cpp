// "show": the parameter overriders, with the schema version each was stored at.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "QxModelBase/QxSimplifiedParameterOverrider.h"
#include "VelaModel/ElementWith.h"

namespace
{
// Order 200 prints these straight after the upgrade record at 100.
const host::ShowPrinterRegistrar printer({
    200,
    [](vela::Document& document, std::ostream& out)
    {
        const auto overriders = vela::ElementsOf<qx::QxSimplifiedParameterOverrider>(&document);
        out << "parameter overriders: " << overriders.size() << '\n';
        // The first version belongs to the overrider and tells what it was stored at; the second
        // is a constant of the class, the same in every row. Where the two differ, the overrider
        // was stored at another schema version than the one this process works with.
        for (const qx::QxSimplifiedParameterOverrider* overrider : overriders)
            out << "  " << host::Narrow(overrider->GetParameterName()) << " = "
                << host::Narrow(overrider->GetOverridingValue()) << ": stored at schema version "
                << overrider->GetStoredSchemaVersion() << ", read at "
                << qx::QxSimplifiedParameterOverrider::CurrentSchemaVersion << "; OverridingShouldGetValidator "
                << (overrider->GetOverridingShouldGetValidator() ? "yes" : "no") << "; OverridedValidator "
                << host::Narrow(vela::GuidUtils::ToString(overrider->GetOverridedValidator())) << '\n';
    },
});
} // namespace
