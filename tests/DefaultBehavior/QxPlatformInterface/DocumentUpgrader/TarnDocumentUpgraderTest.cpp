// "DocUpgrade0": a project document gets the standard hatch patterns again; a family document is left alone.
#include "Support/PlatformTest.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IFillPattern.h"

#include <nlohmann/json.hpp>

namespace
{
// Searches the registered upgraders by name and returns the first match, so the tests exercise the
// same object the library registered rather than one built here.
const vela::NdbDocUpgrader& DocUpgrade0()
{
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetName() == L"DocUpgrade0")
            return *upgrader;
    // Throwing makes a missing registration fail the test that asked for it, since there is no
    // object a reference could be bound to.
    throw std::logic_error("DocUpgrade0 is not registered");
}

std::vector<std::wstring> PatternNames(vela::IDocument* document)
{
    std::vector<std::wstring> names;
    for (const vela::IFillPattern* pattern : vela::ElementsOf<vela::IFillPattern>(document))
        names.push_back(pattern->GetName());
    return names;
}

using DocUpgrade0Test = qxtest::PlatformTest;

TEST_F(DocUpgrade0Test, ProjectDocumentGetsTheStandardPatterns)
{
    auto document = vela::Document::CreateProject();
    DocUpgrade0().Run(static_cast<vela::IDocument*>(document.get()));
    // Vector equality checks order and length too, so an extra, missing, repeated or moved pattern
    // fails, not just a wrong name.
    const std::vector<std::wstring> standard = {L"ANSI31", L"AR-RROOF", L"AR-SAND", L"CROSS", L"SOLID"};
    EXPECT_EQ(standard, PatternNames(document.get()));
    // Run again, the document still holds each pattern once.
    DocUpgrade0().Run(static_cast<vela::IDocument*>(document.get()));
    EXPECT_EQ(standard, PatternNames(document.get()));
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

TEST_F(DocUpgrade0Test, FamilyDocumentUnchangedWithoutWarning)
{
    auto document = vela::Document::CreateFamily();
    // The snapshot has to be taken before the run, because the comparison below is between two
    // states of the same document.
    const nlohmann::json before = document->ToJson();
    DocUpgrade0().Run(static_cast<vela::IDocument*>(document.get()));
    EXPECT_EQ(before, document->ToJson());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

TEST_F(DocUpgrade0Test, NullDocumentWarns)
{
    DocUpgrade0().Run(nullptr);
    // The whole list is compared, so exactly one warning with exactly this text is expected.
    EXPECT_EQ(std::vector<std::string>{"DocUpgrade0Routine: pDoc为空"}, qxtest::WarningLines());
}
} // namespace
