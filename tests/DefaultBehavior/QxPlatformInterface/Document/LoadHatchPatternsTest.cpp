// The standard hatch patterns: which patterns of the SDK's pattern file are taken, with what settings.
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "VelaDevService/FileSystem.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/ElementWith.h"
#include "VelaModel/FillPatternData.h"
#include "VelaModelInterface/IFillPattern.h"

namespace
{
using qx::NewTarnProjectDocumentInitializer;

class LoadHatchPatternsTest : public qxtest::ProjectDocumentTest
{
protected:
    void SetUp() override
    {
        // After the base set-up the SDK directory is pointed at the temporary folder, so Load
        // reads the file that WritePatterns puts there and not an installed one.
        ProjectDocumentTest::SetUp();
        vela::FileSystem::SetSdkDirPath(sdk.Path());
    }

    // Writes the whole pattern file, so it has to come before Load, and a second call replaces
    // what the first one wrote.
    void WritePatterns(const std::string& text) const { sdk.Write("acadiso.pat", text); }
    void Load() { NewTarnProjectDocumentInitializer::LoadHatchPatterns(document.get()); }

    std::vector<vela::IFillPattern*> Patterns() { return vela::ElementsOf<vela::IFillPattern>(document.get()); }
    std::vector<std::wstring> PatternNames()
    {
        std::vector<std::wstring> names;
        for (const vela::IFillPattern* pattern : Patterns())
            names.push_back(pattern->GetName());
        return names;
    }
    // The name must be that of a pattern the document holds, because the pattern found is
    // dereferenced for its data.
    const vela::IFillPatternData& DataOf(const std::wstring& name)
    {
        const vela::IFillPattern* pattern = vela::IFillPattern::GetFillPatternByName(document.get(), name);
        EXPECT_NE(nullptr, pattern) << vela::StringUtil::ToUtf8(name);
        return *pattern->GetFillPatternData();
    }

    const qxtest::TemporaryFolder sdk;
};

// Besides the five patterns to be taken there are three that must not be: a lower-case ansi31, a
// name that is not on the list, and SOLID2, which only begins like one that is. Names must
// therefore match in full and in case.
const char* const AllFive = "*ANSI31, a\n45, 0,0, 0,3\n"
                            "*ansi31, lower case\n45, 0,0, 0,9\n"
                            "*AR-RROOF, b\n0, 0,0, 50,25, 300,-25\n"
                            "*LINE, not one of them\n0, 0,0, 0,3\n"
                            "*AR-SAND, c\n37.5, 0,0, 1.5,1.1, 0,-2.3\n"
                            "*CROSS, d\n0, 0,0, 6,6, 3,-3\n90, 1.5,-1.5, 6,6, 3,-3\n"
                            "*SOLID, e\n45, 0,0, 0,0.125\n"
                            "*SOLID2, f\n45, 0,0, 0,0.125\n";

TEST_F(LoadHatchPatternsTest, TakesOnlyTheFiveNamesWithTheirSettings)
{
    WritePatterns(AllFive);
    Load();
    EXPECT_EQ((std::vector<std::wstring>{L"ANSI31", L"AR-RROOF", L"AR-SAND", L"CROSS", L"SOLID"}), PatternNames());
    for (const std::wstring name : {L"ANSI31", L"AR-RROOF", L"AR-SAND", L"CROSS", L"SOLID"})
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(name));
        const vela::IFillPatternData& data = DataOf(name);
        EXPECT_EQ(0.25, data.GetScale());
        EXPECT_TRUE(data.GetPatternFlag());
        // AR-RROOF is the only one of the five that is turned; the scale and the flag are the same
        // for all.
        EXPECT_EQ(name == L"AR-RROOF" ? -45.0 : 0.0, data.GetAngle());
    }
    EXPECT_EQ(2u, DataOf(L"CROSS").GetLines().size());
    // The last number of a simple line definition is deltaY: 3 for ANSI31 and 9 for ansi31.
    // Reading 3 shows that the later, lower-case entry did not overwrite it.
    EXPECT_EQ(3.0, DataOf(L"ANSI31").GetLines().at(0).deltaY) << "not the lower-case pattern's data";
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

TEST_F(LoadHatchPatternsTest, SecondLoadRefreshesPatternsByName)
{
    // A pattern outside the standard five, with a single default line. The second file defines
    // MINE with a deltaY of 1, so the 0 expected at the end proves that the file's version was
    // ignored.
    vela::IFillPattern::Create(
        document.get(), vela::MakeOwner<vela::FillPatternData>(L"MINE", L"", std::vector<vela::FillPatternLine>{{}}));
    WritePatterns(AllFive);
    Load();
    std::vector<vela::ElementId> ids;
    for (vela::IFillPattern* pattern : Patterns())
        ids.push_back(dynamic_cast<vela::IElement*>(pattern)->GetElementId());

    // The new file changes ANSI31 from a deltaY of 3 to 7 and omits the other four, which covers
    // both updating and keeping in one load.
    WritePatterns("*ANSI31, a\n45, 0,0, 0,7\n*MINE\n0, 0,0, 0,1\n");
    Load();
    std::vector<vela::ElementId> idsAfter;
    for (vela::IFillPattern* pattern : Patterns())
        idsAfter.push_back(dynamic_cast<vela::IElement*>(pattern)->GetElementId());
    // Equal ids in equal order mean that the elements were updated in place, so whatever refers to
    // a pattern by id still finds it.
    EXPECT_EQ(ids, idsAfter) << "no pattern created, none removed";
    EXPECT_EQ(7.0, DataOf(L"ANSI31").GetLines().at(0).deltaY);
    EXPECT_EQ(0.25, DataOf(L"ANSI31").GetScale());
    EXPECT_EQ(-45.0, DataOf(L"AR-RROOF").GetAngle()) << "absent from the file: kept as it was";
    EXPECT_EQ(1.0, DataOf(L"MINE").GetScale()) << "not a standard pattern: left alone";
    EXPECT_EQ(0.0, DataOf(L"MINE").GetLines().at(0).deltaY);
}

TEST_F(LoadHatchPatternsTest, LaterDefinitionOfAPatternWins)
{
    // The two definitions differ in description and number of lines, so the checks can tell which
    // was used and that their lines, one and two, were not merged into three.
    WritePatterns("*CROSS, first\n0, 0,0, 0,1\n*CROSS, second\n0, 0,0, 0,2\n90, 0,0, 0,2\n");
    Load();
    EXPECT_EQ(std::vector<std::wstring>{L"CROSS"}, PatternNames());
    EXPECT_EQ(L"second", DataOf(L"CROSS").GetDescription());
    EXPECT_EQ(2u, DataOf(L"CROSS").GetLines().size());
}

TEST_F(LoadHatchPatternsTest, EmptyOrMissingFileChangesNothing)
{
    // Both cases share one document, which works because neither may add a pattern. The missing
    // case points to a subfolder that is never created, as the file written for the empty case is
    // still in the first folder.
    for (const bool missing : {false, true})
    {
        SCOPED_TRACE(missing ? "missing" : "empty");
        if (missing)
            vela::FileSystem::SetSdkDirPath(sdk.Path("nowhere"));
        else
            WritePatterns("");
        Load();
        EXPECT_TRUE(Patterns().empty());
        EXPECT_TRUE(qxtest::WarningLines().empty());
    }
}

TEST_F(LoadHatchPatternsTest, EmptyEntryWarnsAndTheOthersAreStillTaken)
{
    WritePatterns(AllFive);
    // The failure is switched on through a static member before the load. AR-SAND is the third of
    // the five in the file, so finding CROSS and SOLID afterwards shows that the loop went on past
    // it.
    vela::FillPatternData::failures.emptyEntryNames = {L"AR-SAND"};
    Load();
    EXPECT_EQ((std::vector<std::wstring>{L"ANSI31", L"AR-RROOF", L"CROSS", L"SOLID"}), PatternNames());
    EXPECT_EQ(std::vector<std::string>{"qx::NewTarnProjectDocumentInitializer::LoadHatchPatterns: iter为空。"},
              qxtest::WarningLines());
}
} // namespace
