// "object-styles": the object-style setting of a new project document, as an object-styles dialog shows it.
#include "HostCommand.h"

#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"

#include <map>

namespace
{
using host::Narrow;

// Registers "object-styles", which creates a project document in memory, asks
// QxGraphicsStyleFilter about its categories and saves nothing. Without arguments it prints the
// categories by group and then the internal ones; with names it prints one block of answers for
// each, stopping at the first unknown name.
void PrintGroups(const QxGraphicsStyleFilter& filter, vela::Document& document, std::ostream& out)
{
    const auto categories = filter.GetCategoriesForObjectStyleSetting(&document);
    std::map<std::wstring, std::vector<vela::UniIdentity>> byGroup;
    // Within a group the categories keep the filter's order. The map serves only for lookup; the
    // order of the groups comes from GetAllObjectStyleSettingGroups.
    for (const auto& category : categories)
        byGroup[filter.GetObjectStyleSettingGroupForCategory(category, false)].push_back(category);
    out << "object-style groups (" << categories.size() << " categories):\n";
    for (const auto& group : filter.GetAllObjectStyleSettingGroups(false))
    {
        // For a group without categories the subscript creates an empty list, so the group is
        // still printed, with "(0)".
        const auto& members = byGroup[group];
        out << Narrow(group) << " (" << members.size() << ")\n";
        for (const auto& category : members)
            out << "  " << Narrow(qx::CategoryIdentityNames::NameOf(category)) << '\n';
    }
    const auto internal = filter.GetInternalCategoriesForObjectStyleSetting(&document);
    out << "internal categories (" << internal.size() << ")\n";
    for (const auto& category : internal)
        out << "  " << Narrow(qx::CategoryIdentityNames::NameOf(category)) << '\n';
}

int PrintCategory(const QxGraphicsStyleFilter& filter, vela::Document& document, const std::string& name,
                  std::ostream& out, std::ostream& err)
{
    const auto category = qx::CategoryIdentityNames::Find(host::Widen(name));
    if (!category)
    {
        err << "qxhost: unknown category '" << name << "'\n";
        return 1;
    }
    // Stays false both when the category is not in the filter's list and when it is listed but not
    // offered.
    bool selectable = false;
    for (const auto& [entry, offered] : filter.GetCategoriesForSelectionFilter(&document, false))
        selectable = selectable || (entry == *category && offered);
    const std::wstring group = filter.GetObjectStyleSettingGroupForCategory(*category, false);
    out << name << '\n'
        << "  group: " << (group.empty() ? "(none)" : Narrow(group)) << '\n'
        << "  offered by the selection filter: " << (selectable ? "yes" : "no") << '\n'
        << "  cut by the plan view's cut plane: "
        << (filter.IsCuttableCategoryByPlanViewCutPlane(*category) ? "yes" : "no") << '\n';
    return 0;
}

const host::HostCommandRegistrar registrar({
    "object-styles",
    "[CATEGORY...]",
    "object-style groups of a new project; or each category's group, selection and cut answers",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        auto document = vela::Document::CreateProject();
        const QxGraphicsStyleFilter filter;
        if (arguments.empty())
        {
            PrintGroups(filter, *document, out);
            return 0;
        }
        // If the second of three names is unknown, the first one's block is already printed, the
        // third is never looked up and the status is 1.
        for (const auto& name : arguments)
            if (int code = PrintCategory(filter, *document, name, out, err))
                return code;
        return 0;
    },
});
} // namespace
