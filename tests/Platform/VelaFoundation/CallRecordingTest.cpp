// Call records and warnings are kept only while call recording is on.
#include "Support/PlatformTest.h"

#include "VelaModel/ElementVisibilityFilterManager.h"
#include "VelaModel/GraphicsMaterialManager.h"
#include "VelaModel/GraphicsStyleData.h"
#include "VelaModel/GraphicsStyleManager.h"

#include <functional>

namespace
{
// Makes the same call with recording off and then on, and compares the size of the matching record
// each time. The table pairs each call with a function that reads its record, covering the
// category tree, filters, styles, materials and warnings. Recording is one switch for the
// platform, so the fixture turns it back on after the test.
class CallRecordingTest : public qxtest::ProjectDocumentTest
{
protected:
    // Runs even when the test stops early, so recording cannot stay off for the tests that follow.
    void TearDown() override
    {
        vela::testcontrol::SetCallRecording(true);
        ProjectDocumentTest::TearDown();
    }
};

TEST_F(CallRecordingTest, RecordsGrowOnlyWhileRecordingIsOn)
{
    auto* styles = dynamic_cast<vela::GraphicsStyleManager*>(document->GetGraphicsStyleManager());
    auto* materials = dynamic_cast<vela::GraphicsMaterialManager*>(document->GetGraphicsMaterialManager());
    auto* filters = dynamic_cast<vela::ElementVisibilityFilterManager*>(document->GetElementVisibilityFilterManager());
    vela::UidTree& tree = *document->GetCategoryLibrary()->GetConcreteUidTree();
    ASSERT_TRUE(styles && materials && filters);
    const vela::GraphicsStyleData style;
    struct Case
    {
        const char* name;
        // Called twice in each round. The calls that add something create a new identity each
        // time, so the second is not a repeat of the first.
        std::function<void()> call;
        std::function<std::size_t()> recorded;
    } cases[] = {
        {"uid tree AddChild", [&] { tree.AddChild(tree.GetRootUid(), vela::UniIdentity::Create()); },
         [&] { return tree.GetAddChildCalls().size(); }},
        {"filter lookup", [&] { filters->GetElementVisibilityFilter(L"none"); },
         [&] { return filters->GetLookups().size(); }},
        {"style creation", [&] { styles->CreateGraphicsStyleForCategory(vela::UniIdentity::Create(), style); },
         [&] { return styles->GetCreateCalls().size(); }},
        {"material creation", [&] { materials->CreateGraphicsMaterialForCategory(vela::UniIdentity::Create()); },
         [&] { return materials->GetCreateCalls().size(); }},
        {"debug warning",
         [] { vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("f.cpp", 1, "f", L"w", L"a", L"d"); },
         [] { return vela::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(); }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Setting up the document may have recorded calls already, so growth is measured from
        // here.
        const std::size_t before = test.recorded();
        vela::testcontrol::SetCallRecording(false);
        test.call();
        EXPECT_EQ(before, test.recorded());
        vela::testcontrol::SetCallRecording(true);
        test.call();
        EXPECT_EQ(before + 1, test.recorded());
    }
}
} // namespace
