// "show": the imported-component categories, the site areas and the topography names that upgrades repair.
#include "HostCommand.h"
#include "ShowPrinters.h"

#include "QxModelBase/CategoryIdentityNames.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "QxTopography/QxSiteArea.h"
#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IGenericElement.h"

namespace
{
using Q = qx::QuarrixCategoryUniIdentities;

std::string NameOf(const vela::UniIdentity& identity)
{
    return host::Narrow(qx::CategoryIdentityNames::NameOf(identity));
}

// A missing component prints as "(none)", so that an element lacking one still gets a complete
// row.
std::string KindOf(const vela::IElementComponent* component)
{
    return component ? component->GetKind() : "(none)";
}

// Lets a point be written straight into a row. The coordinates take whatever precision the stream
// has at that moment.
std::ostream& operator<<(std::ostream& out, const vela::Vector3d& point)
{
    return out << '(' << point.X() << ", " << point.Y() << ", " << point.Z() << ')';
}

void PrintImportedCategories(vela::Document& document, std::ostream& out)
{
    // A document without a category library is treated as one with no categories: the heading is
    // still printed, with a count of 0.
    const vela::CategoryLibrary* library = document.GetCategoryLibrary();
    std::vector<const vela::ICategory*> shown;
    // Keeps the QX_KPA_INSTANCE category itself and its direct children; a grandchild is left out,
    // because only the immediate parent is compared. HasParent is asked before GetParentUid, so
    // the parent is read only where there is one.
    for (const vela::ICategory* category :
         library ? library->GetAllCategories() : std::vector<const vela::ICategory*>())
        if (category && (category->GetUid() == Q::QX_KPA_INSTANCE ||
                         (category->HasParent() && category->GetParentUid() == Q::QX_KPA_INSTANCE)))
            shown.push_back(category);
    // The categories are gathered before anything is printed because the count stands above the
    // rows.
    out << "imported-component categories: " << shown.size() << '\n';
    for (const vela::ICategory* category : shown)
        out << "  " << NameOf(category->GetUid()) << " under "
            << (category->HasParent() ? NameOf(category->GetParentUid()) : "(none)") << ": "
            << host::Narrow(category->GetName()) << " / " << host::Narrow(category->GetDescription()) << '\n';
}

void PrintSiteAreas(vela::Document& document, std::ostream& out)
{
    // Each site area is kept with the generic element that holds it: the components are read from
    // the element, the text position, area and display flags from the external object.
    std::vector<std::pair<vela::IGenericElement*, const qx::QxSiteArea*>> siteAreas;
    // Generic elements whose external object is not a QxSiteArea are passed over here and do not
    // enter the count.
    for (vela::IGenericElement* element : vela::ElementsOf<vela::IGenericElement>(&document))
        if (const auto* siteArea = vela::quick_cast<qx::QxSiteArea>(element->GetExternalObject()))
            siteAreas.emplace_back(element, siteArea);
    out << "site areas: " << siteAreas.size() << '\n';
    for (const auto& [element, siteArea] : siteAreas)
    {
        // The element is looked up again by its id to reach its IElement side, which gives the
        // name and the category. The lookup may give null, and then the row shows "(no name)" and
        // "no category" but still lists the components and the site area's values.
        const vela::IElement* asElement = document.GetElement(element->GetElementId());
        const vela::IElementBasicInformation* information = asElement ? asElement->GetBasicInformation() : nullptr;
        out << "  " << (asElement ? host::NameOf(*asElement) : "(no name)") << " ("
            << (information ? NameOf(information->GetCategoryUid()) : "no category") << "): components "
            << KindOf(element->GetElementCopyPasteComponent()) << ", "
            << KindOf(element->GetElementCopyStrategyComponent()) << ", "
            << KindOf(element->GetElementUiManipulatorComponent()) << "; text at " << siteArea->GetTextPosition()
            << "; area " << siteArea->GetArea() << "; name shown " << (siteArea->GetShowName() ? "yes" : "no")
            << "; area shown " << (siteArea->GetShowArea() ? "yes" : "no") << '\n';
    }
}

void PrintTopographies(vela::Document& document, std::ostream& out)
{
    const auto topographies = document.GetElementsByCategoryUid(Q::QX_TOPOGRAPHY);
    out << "topographies: " << topographies.size() << '\n';
    // The names are quoted so that an empty name, or spaces at either end of one, can be seen in
    // the output. Null entries get no row.
    for (const vela::IElement* topography : topographies)
        if (topography)
            out << "  \"" << host::NameOf(*topography) << "\"\n";
}

// Order 500 puts these three lists after the type-list printer at 410. The order among the three
// is fixed by the calls below, not by registration.
const host::ShowPrinterRegistrar printer({
    500,
    [](vela::Document& document, std::ostream& out)
    {
        PrintImportedCategories(document, out);
        PrintSiteAreas(document, out);
        PrintTopographies(document, out);
    },
});
} // namespace
