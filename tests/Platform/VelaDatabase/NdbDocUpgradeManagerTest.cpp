// The document upgrade manager: what it keeps and refuses, and how it runs upgraders on a document.
#include "Support/PlatformTest.h"
#include "VelaDatabase/DocUpgradeRecord.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IUserTransaction.h"

namespace
{
using vela::NdbDocUpgradeManager;

// Registers upgraders with the one shared manager and runs them on the fixture's document. The
// manager keeps upgraders in order of registration, and the document's own record says which of
// them it no longer needs. A run calls the routines missing from that record and adds each GUID
// once its routine has finished. Upgraders registered by loaded modules are present too, so the
// tests count from a starting size or mark those as done first.
class NdbDocUpgradeManagerTest : public qxtest::ProjectDocumentTest
{
protected:
    NdbDocUpgradeManager& Manager() { return *NdbDocUpgradeManager::GetInstance(); }

    // Wraps a typed routine in the untyped one the upgrader takes and returns its new GUID. The
    // cast back is valid only if the manager passes a pointer that was an IDocument* when it
    // became void*; a Document* turned straight into void* could give a wrong address.
    GUID Add(const std::wstring& name, const std::function<void(vela::IDocument*)>& routine)
    {
        const GUID id = vela::GuidUtils::Create();
        Manager().AddDocUpgrader(vela::MakeOwner<vela::NdbDocUpgrader>(
            id, name, [routine](void* document) { routine(static_cast<vela::IDocument*>(document)); }));
        return id;
    }
    // The name is captured by value because the routine runs long after this call has returned.
    std::function<void(vela::IDocument*)> AddsElement(const std::wstring& name)
    {
        return [name](vela::IDocument* document)
        {
            dynamic_cast<vela::Document*>(document)->AddElement(
                vela::MakeOwner<vela::Element>(vela::BuiltInCategoryUniIdentities::BICU_WINDOW, name));
        };
    }
    std::vector<std::wstring> ElementNames()
    {
        std::vector<std::wstring> names;
        for (vela::IElement* element : document->GetAllElements())
            names.push_back(element->GetBasicInformation()->GetName());
        return names;
    }
    vela::DocUpgradeRecord& Record() { return *vela::DocUpgradeRecord::Of(document.get()); }
};

TEST_F(NdbDocUpgradeManagerTest, RefusesAnEmptyOwnerAndAGuidItHolds)
{
    // Modules may have registered upgraders while loading, so the checks are relative to this
    // count.
    const std::size_t before = Manager().GetDocUpgraders().size();
    const GUID id = Add(L"first", [](vela::IDocument*) {});
    Manager().AddDocUpgrader(vela::OwnerPtr<vela::NdbDocUpgrader>());
    // Has a name of its own but the GUID of "first", so it is the GUID that decides. The earlier
    // upgrader stays and the later one goes to the refusals.
    Manager().AddDocUpgrader(vela::MakeOwner<vela::NdbDocUpgrader>(id, L"again", nullptr));
    ASSERT_EQ(before + 1, Manager().GetDocUpgraders().size());
    EXPECT_EQ(L"first", Manager().GetDocUpgraders().back()->GetName());
    ASSERT_EQ(2u, Manager().GetRefusals().size());
    EXPECT_EQ(L"no upgrader", Manager().GetRefusals()[0].reason);
    EXPECT_EQ(id, Manager().GetRefusals()[1].id);
    EXPECT_EQ(L"again", Manager().GetRefusals()[1].name);
    EXPECT_EQ(L"GUID registered already", Manager().GetRefusals()[1].reason);

    // What a test adds goes with the reset; what the modules registered while loading stays.
    vela::testcontrol::ResetPlatformState();
    EXPECT_EQ(before, Manager().GetDocUpgraders().size());
    EXPECT_TRUE(Manager().GetRefusals().empty());
}

TEST_F(NdbDocUpgradeManagerTest, RunsWhatTheRecordLacksInOrderOnce)
{
    // Marks what the modules registered as done, leaving only the upgraders added below to run.
    for (const auto& loaded : Manager().GetDocUpgraders())
        Record().Add(loaded->GetId());
    const GUID a = Add(L"a", AddsElement(L"from a"));
    Add(L"b", AddsElement(L"from b"));
    const GUID c = Add(L"c", AddsElement(L"from c"));
    // c is recorded before the run, so its routine must be skipped although it is registered.
    Record().Add(c);
    const auto ran = Manager().UpgradeDocument(*document);
    ASSERT_EQ(2u, ran.size());
    EXPECT_EQ(L"a", ran[0]->GetName());
    EXPECT_EQ(L"b", ran[1]->GetName());
    EXPECT_EQ((std::vector<std::wstring>{L"from a", L"from b"}), ElementNames());
    EXPECT_TRUE(Record().Has(a));
    // The first run recorded a and b, so nothing is left for the second. The run list stays at 2:
    // a skipped upgrader leaves no entry.
    EXPECT_TRUE(Manager().UpgradeDocument(*document).empty());
    EXPECT_EQ(2u, Manager().GetRuns().size());
}

TEST_F(NdbDocUpgradeManagerTest, ThrowingRoutineStopsTheRunUnrecordedAndACallersTransactionUndoesIt)
{
    for (const auto& loaded : Manager().GetDocUpgraders())
        Record().Add(loaded->GetId());
    const GUID a = Add(L"a", AddsElement(L"from a"));
    // Adds its element before throwing, so that half-done work is there to be seen afterwards.
    const GUID b = Add(L"b",
                       [this](vela::IDocument* target)
                       {
                           AddsElement(L"from b")(target);
                           throw std::runtime_error("b broke");
                       });
    const GUID c = Add(L"c", AddsElement(L"from c"));
    {
        // Opened by the caller around the whole upgrade and not committed in this block, so
        // leaving the block rolls the changes back.
        const auto transaction = vela::IUserTransaction::Create(document.get(), L"upgrade", false);
        try
        {
            Manager().UpgradeDocument(*document);
            // Reached only if the upgrade returned normally, which would otherwise let the test
            // pass without checking the exception.
            ADD_FAILURE() << "no DocUpgradeFailed";
        }
        catch (const vela::DocUpgradeFailed& failure)
        {
            EXPECT_EQ(b, failure.GetId());
            EXPECT_NE(std::string::npos, std::string(failure.what()).find("b broke"));
        }
        // The manager undoes nothing: the document stands as the routine left it.
        EXPECT_EQ((std::vector<std::wstring>{L"from a", L"from b"}), ElementNames());
        // a was recorded as soon as its routine ended, b threw before that point, and c was never
        // reached.
        EXPECT_TRUE(Record().Has(a));
        EXPECT_FALSE(Record().Has(b));
        EXPECT_FALSE(Record().Has(c));
        // The failed run has an entry too, with the text of the exception; c has none.
        ASSERT_EQ(2u, Manager().GetRuns().size());
        EXPECT_FALSE(Manager().GetRuns()[1].completed);
        EXPECT_EQ(L"b broke", Manager().GetRuns()[1].failure);
    }
    // The rollback takes the element and the record entry of a together. Were the entry to stay, a
    // later upgrade would skip a although its element is gone.
    EXPECT_TRUE(ElementNames().empty());
    EXPECT_FALSE(Record().Has(a));
}

TEST_F(NdbDocUpgradeManagerTest, NewDocumentsOfTheDocumentManagerRecordEveryUpgrader)
{
    // Gives the record at least one entry that is known here, whatever the modules registered.
    const GUID added = Add(L"added", [](vela::IDocument*) {});
    auto created = vela::DocumentManager::GetInstance()->CreateDocument(vela::DocumentKind::Family);
    ASSERT_TRUE(created->IsFamilyDocument());
    const auto* record = vela::DocUpgradeRecord::Of(created.get());
    // A new document is already in the current form, so every registered upgrader counts as done
    // and none would run on it.
    EXPECT_EQ(Manager().GetDocUpgraders().size(), record->GetAll().size());
    EXPECT_TRUE(record->Has(added));
    EXPECT_TRUE(Record().GetAll().empty()); // a document made otherwise records nothing
}
} // namespace
