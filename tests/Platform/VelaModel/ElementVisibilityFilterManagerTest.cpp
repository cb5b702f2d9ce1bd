// The document's element-visibility filter manager: filters by name, refusals, failures and stored state.
#include "VelaModel/ElementVisibilityFilterManager.h"

#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"
#include "Support/PlatformTest.h"
#include "VelaModel/PlainElementVisibilityFilter.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

#include <nlohmann/json.hpp>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
// Checks that the filter manager keeps filters under unique names, refuses those it could not read
// back, fails on request, and gets its filters back with the stored document. The tests reach the
// manager through `Manager()`, which looks it up in the fixture's document at each call, and put
// in display filters through `AddDisplayFilter()`. A display filter is made without a name
// argument and brings its own, so this constant has to equal that name. Lookups, expected name
// lists and the duplicate check all rest on it.
const std::wstring kDisplayName = L"QxDocumentVisibilityFilterDisplayFilter";

class ElementVisibilityFilterManagerTest : public qxtest::ProjectDocumentTest
{
protected:
    // Finds the manager as its concrete class, which gives the tests its switches, its record of
    // lookups, and Save and Load. The result is dereferenced unchecked, so the document must have
    // this part.
    vela::ElementVisibilityFilterManager& Manager()
    {
        return *document->FindPart<vela::ElementVisibilityFilterManager>();
    }

    // Returns a borrowed pointer to the new filter, or null when the manager refuses it. After a
    // refusal the pointer must not be used, because ownership had already been passed to the call.
    qx::QxDocumentDisplayVisibilityFilter* AddDisplayFilter()
    {
        auto filter = vela::MakeOwner<qx::QxDocumentDisplayVisibilityFilter>();
        // Taken before the move, since `filter` no longer gives access to the object afterwards.
        auto* held = filter.get();
        return Manager().AddElementVisibilityFilter(std::move(filter)) ? held : nullptr;
    }
};

// Shows a filter that the manager could not load back: its kind answers no storage, or a kind nobody registered.
class UnstoredFilter : public vela::PlainElementVisibilityFilter
{
public:
    explicit UnstoredFilter(bool withStorage) : PlainElementVisibilityFilter(L"unstored"), withStorage(withStorage) {}
    // With storage, the unregistered kind is the one ground left for a refusal. Without it, the
    // missing behaviour is a ground too.
    vela::ISerializationBehavior* GetSerializationBehavior() const override
    {
        return withStorage ? PlainElementVisibilityFilter::GetSerializationBehavior() : nullptr;
    }
    std::string GetSerializationKind() const override { return "test::UnregisteredFilter"; }

private:
    bool withStorage;
};

TEST_F(ElementVisibilityFilterManagerTest, HoldsFiltersByNameAndRefusesASecondOfOneName)
{
    ASSERT_EQ(document->GetElementVisibilityFilterManager(), &Manager());
    qx::QxDocumentDisplayVisibilityFilter* display = AddDisplayFilter();
    ASSERT_NE(nullptr, display);
    display->AddCategory(V::BICU_DOOR);
    EXPECT_TRUE(Manager().AddElementVisibilityFilter(vela::MakeOwner<vela::PlainElementVisibilityFilter>(L"plain")));
    // The refused filter is of another class than the one held, so it is the name that must be
    // unique, whatever the type.
    EXPECT_FALSE(
        Manager().AddElementVisibilityFilter(vela::MakeOwner<vela::PlainElementVisibilityFilter>(kDisplayName)));
    EXPECT_FALSE(Manager().AddElementVisibilityFilter(nullptr));

    // Calls through this reference pick the const overload, which the manager marks as `viaConst`
    // in its record.
    const vela::ElementVisibilityFilterManager& constManager = Manager();
    EXPECT_EQ(display, Manager().GetElementVisibilityFilter(kDisplayName));
    EXPECT_EQ(display, constManager.GetElementVisibilityFilter(kDisplayName));
    EXPECT_TRUE(display->IsCategoryExist(V::BICU_DOOR));
    // The same name in lower case finds nothing: names are compared with their case.
    EXPECT_EQ(nullptr, constManager.GetElementVisibilityFilter(L"qxdocumentvisibilityfilterdisplayfilter"));
    EXPECT_EQ((std::vector<std::wstring>{kDisplayName, L"plain"}), Manager().GetFilterNames());
    // One lookup went through the plain overload and two through the const one, and the one that
    // found nothing counts too. Adding filters leaves no entry. Another lookup placed above this
    // line would change the count.
    ASSERT_EQ(3u, Manager().GetLookups().size());
    EXPECT_FALSE(Manager().GetLookups()[0].viaConst);
    EXPECT_TRUE(Manager().GetLookups()[1].viaConst);

    EXPECT_TRUE(Manager().DeleteElementVisibilityFilter(L"plain"));
    EXPECT_FALSE(Manager().DeleteElementVisibilityFilter(L"plain"));
    EXPECT_EQ((std::vector<std::wstring>{kDisplayName}), Manager().GetFilterNames());
}

TEST_F(ElementVisibilityFilterManagerTest, RefusesFiltersThatCouldNotBeLoadedBack)
{
    EXPECT_FALSE(Manager().AddElementVisibilityFilter(vela::MakeOwner<UnstoredFilter>(false)));
    EXPECT_FALSE(Manager().AddElementVisibilityFilter(vela::MakeOwner<UnstoredFilter>(true)));
    EXPECT_TRUE(Manager().GetFilterNames().empty());
}

TEST_F(ElementVisibilityFilterManagerTest, SwitchesMakeTheManagerFail)
{
    Manager().failures.refuseAdd = true;
    // `AddDisplayFilter` turns the refusal into null; the empty name list then shows that nothing
    // was kept.
    EXPECT_EQ(nullptr, AddDisplayFilter());
    EXPECT_TRUE(Manager().GetFilterNames().empty());
    // Adding has to work again here, because the refused delete below needs a filter that is held.
    Manager().failures.refuseAdd = false;
    ASSERT_NE(nullptr, AddDisplayFilter());
    Manager().failures.refuseDelete = true;
    EXPECT_FALSE(Manager().DeleteElementVisibilityFilter(kDisplayName));
    EXPECT_NE(nullptr, Manager().GetElementVisibilityFilter(kDisplayName));
    document->failures.noFilterManager = true;
    EXPECT_EQ(nullptr, document->GetElementVisibilityFilterManager());
    // The cast picks the const overload of the accessor, which has to obey the same switch.
    EXPECT_EQ(nullptr, static_cast<const vela::Document&>(*document).GetElementVisibilityFilterManager());
}

TEST_F(ElementVisibilityFilterManagerTest, FiltersComeBackWithTheStoredDocument)
{
    qx::QxDocumentDisplayVisibilityFilter* display = AddDisplayFilter();
    display->AddCategory(V::BICU_DOOR);
    display->AddCategory(V::BICU_STAIR);
    display->AddFileToFilter(L"总图.qxp");
    display->EnableFilter(false);
    Manager().AddElementVisibilityFilter(vela::MakeOwner<vela::PlainElementVisibilityFilter>(L"plain"));
    const nlohmann::json stored = document->ToJson();

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(stored);
    EXPECT_EQ(stored, restored.ToJson());
    auto* manager = restored.FindPart<vela::ElementVisibilityFilterManager>();
    EXPECT_EQ((std::vector<std::wstring>{kDisplayName, L"plain"}), manager->GetFilterNames());
    // The cast succeeds only if loading rebuilt the filter as its own class. A plain filter under
    // the same name would give null.
    const auto* loaded =
        vela::quick_cast<qx::QxDocumentDisplayVisibilityFilter>(manager->GetElementVisibilityFilter(kDisplayName));
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ((std::vector<vela::UniIdentity>{V::BICU_DOOR, V::BICU_STAIR}), loaded->GetCategories());
    EXPECT_EQ((std::vector<std::wstring>{L"总图.qxp"}), loaded->GetFiles());
    EXPECT_FALSE(loaded->IsFilterEnabled());

    // Rolling back drops a filter added after the stored state.
    Manager().DeleteElementVisibilityFilter(L"plain");
    Manager().AddElementVisibilityFilter(vela::MakeOwner<vela::PlainElementVisibilityFilter>(L"later"));
    // This time the state is loaded into a document that already holds filters. "plain" was
    // deleted and comes back, "later" was added and goes, so loading replaces the held filters and
    // does not merge with them.
    document->FromJson(stored);
    EXPECT_EQ((std::vector<std::wstring>{kDisplayName, L"plain"}), Manager().GetFilterNames());
}

TEST_F(ElementVisibilityFilterManagerTest, DamagedStoredFiltersThrowAndKeepTheFiltersHeld)
{
    AddDisplayFilter();
    nlohmann::json stored;
    // Saves the manager's part alone, so that each damaged copy can go straight to its Load
    // without a document around it.
    Manager().Save(stored);
    struct Case
    {
        const char* what;
        // Changes the copy it is given in place.
        std::function<void(nlohmann::json&)> damage;
    };
    const Case cases[] = {
        {"unknown kind", [](nlohmann::json& s) { s["filters"][0]["kind"] = "test::NoSuchFilter"; }},
        {"two filters of one name", [](nlohmann::json& s) { s["filters"].push_back(s["filters"][0]); }},
        {"fields of another kind",
         [](nlohmann::json& s) {
             // Swaps the whole field object of the display filter for one it does not write
             // itself, while its kind stays valid.
             s["filters"][0]["fields"] = {{"name", "x"}};
         }},
        {"enabled not a flag", [](nlohmann::json& s) { s["filters"][0]["enabled"] = "yes"; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from an undamaged copy, so the damage of one case cannot cause the
        // throw of the next.
        nlohmann::json damaged = stored;
        c.damage(damaged);
        EXPECT_THROW(Manager().Load(damaged), std::exception);
        // A Load that throws must leave the held filters alone, so it has to read and check
        // everything before it replaces anything.
        EXPECT_EQ((std::vector<std::wstring>{kDisplayName}), Manager().GetFilterNames());
    }
    // A null value is not damage: it stands for no stored filters, and loading it empties the
    // manager.
    Manager().Load(nlohmann::json());
    EXPECT_TRUE(Manager().GetFilterNames().empty());
}
} // namespace
