// The default graphics styles and materials of a project document: rows, order, shared data and failures.
#include "QxGraphicsStyleFilter.h"

#include "ExpectedDefaultStyles.h"
#include "QxAidedModel/QxAddinCategoryFilterManager.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "Support/PlatformTest.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/ThemeManager.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/GraphicsMaterial.h"
#include "VelaModel/GraphicsMaterialManager.h"
#include "VelaModel/GraphicsStyle.h"
#include "VelaModel/GraphicsStyleManager.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;
using Q = qx::QuarrixCategoryUniIdentities;
using E = vela::EnThemeDefaultGraphics;
using vela::Color;

// Start of the warnings that the project operation writes itself.
const std::string kProject =
    "QxGraphicsStyleFilter::InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject: ";
// Start of the warnings of the function that fetches theme data. A missing theme gives one line
// with this prefix, then one with kProject.
const std::string kTheme = "GetGraphicsStyleDataOfThemeDefaultGraphics: ";

// A full run makes one style per row of the style table and one material per row of the material table, and
// asks the theme for each of its kinds once. The style table's first block ends at kLastRowOfFirstBlock.
constexpr std::size_t kStyleRows = 155;
constexpr std::size_t kMaterialRows = 99;
constexpr std::size_t kThemeFetches = 15;
// An index counted from zero, so the first block has 77 rows and the second the remaining 78.
constexpr std::size_t kLastRowOfFirstBlock = 76;
// An id that no element of the test documents has, for a category entry that leads nowhere.
const vela::ElementId kNoSuchElement(9999);

// The start values of every explicit row, in the order of Reset.
// clang-format off
const vela::GraphicsStyleValues kStart{
    Color::Gray, 1.0, Color::Black, 1.0, L"", Color::Black, 1.0, L"",
    Color::Black, L"", 1.0, 0.0, Color::Black, L"", 1.0, 0.0,
    vela::LineWidthMode::Pixel, vela::LineWidthMode::Pixel, 1.0, 1.0, 1.0, false, false};
// clang-format on

/// The warnings of the style initialisation, leaving out those of the uid-tree builders.
std::vector<std::string> StyleWarnings()
{
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // order of the warnings is kept.
    std::vector<std::string> lines;
    for (const auto& line : qxtest::WarningLines())
        if (line.rfind(kProject, 0) == 0 || line.rfind(kTheme, 0) == 0)
            lines.push_back(line);
    return lines;
}

// Gives each test a new project document and short ways to its style manager, material manager and
// category tree.
class DefaultStylesTest : public qxtest::ProjectDocumentTest
{
protected:
    // Uses the fixture's current document, so tests that replace it in a loop run against the new
    // one.
    bool RunProject()
    {
        return filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(document.get());
    }
    // Looked up on every call and not stored, because some tests replace the document and a kept
    // reference would then dangle.
    vela::GraphicsStyleManager& styles() { return *document->FindPart<vela::GraphicsStyleManager>(); }
    vela::GraphicsMaterialManager& materials() { return *document->FindPart<vela::GraphicsMaterialManager>(); }
    const std::vector<vela::IDocument*>& addinCalls()
    {
        return qx::QxAddinCategoryFilterManager::Get()->GetInitializedDocuments();
    }
    // Goes from the category to the style id, from the id to the element, and casts. An element
    // that is not a graphics style gives null.
    vela::GraphicsStyle* StyleOf(const vela::UniIdentity& category)
    {
        return vela::quick_cast<vela::GraphicsStyle>(
            document->GetElement(styles().GetGraphicsStyleIdByCategoryUid(category)));
    }
    // Goes through the manager's own create function, so the call is recorded in GetCreateCalls()
    // and has to be allowed for in later counts.
    vela::ElementId AddStyle(const vela::UniIdentity& category, const vela::GraphicsStyleValues& values)
    {
        return styles().CreateGraphicsStyleForCategory(category, vela::GraphicsStyleData(values));
    }
    // True only for the direct parent; a grandparent does not count.
    bool TreeHolds(const vela::UniIdentity& parent, const vela::UniIdentity& child)
    {
        return document->GetCategoryLibrary()->GetConcreteUidTree()->GetParent(child) == parent;
    }
    /// Style data objects alive beside those that the document's styles hold.
    int LooseStyleData()
    {
        // Each style element accounts for one live data object. What remains after subtracting
        // these is scratch or theme data that a run failed to release, so 0 is expected after a
        // run.
        int held = 0;
        for (vela::IElement* element : document->GetAllElements())
            held += vela::quick_cast<vela::GraphicsStyle>(element) ? 1 : 0;
        return vela::GraphicsStyleData::GetLiveCount() - held;
    }
    const vela::UniIdentity& Root() { return document->GetCategoryLibrary()->GetConcreteUidTree()->GetRootUid(); }

    QxGraphicsStyleFilter filter;
};

// Checks the number of rows, their uniqueness and a few fixed places; the contents of the rows are
// left to the tests below.
TEST_F(DefaultStylesTest, FullRunCreates155StylesAnd99MaterialsInTableOrder)
{
    EXPECT_TRUE(RunProject());
    EXPECT_TRUE(StyleWarnings().empty());

    const auto& created = styles().GetCreateCalls();
    ASSERT_EQ(kStyleRows, created.size());
    // As many different categories as create calls means that no category has two rows.
    std::set<vela::UniIdentity> distinct;
    for (const auto& call : created)
    {
        distinct.insert(call.category);
        EXPECT_NE(nullptr, StyleOf(call.category));
    }
    EXPECT_EQ(kStyleRows, distinct.size());
    EXPECT_EQ(0u, distinct.count(V::BICU_MODEL_LINE));
    // The first two rows, both sides of the border between the blocks (76 and 77) and the last
    // row, 154. A row added or dropped before one of these places shifts it.
    const std::pair<std::size_t, const vela::UniIdentity*> boundaries[] = {
        {0, &V::BICU_DIMENSION_TEXT},
        {1, &V::BICU_STRUCTURE_WALL},
        {kLastRowOfFirstBlock, &Q::BICU_TAG_MASONRY},
        {kLastRowOfFirstBlock + 1, &Q::QX_TOPOGRAPHY},
        {kStyleRows - 1, &V::BICU_APROLL}};
    for (const auto& [at, category] : boundaries)
        EXPECT_EQ(*category, created[at].category) << at;

    const auto& materialCalls = materials().GetCreateCalls();
    ASSERT_EQ(kMaterialRows, materialCalls.size());
    EXPECT_EQ(V::BICU_WINDOW, materialCalls.front());
    EXPECT_EQ(V::BICU_APROLL, materialCalls.back());
    for (const auto& category : materialCalls)
    {
        // Every category with a material must also have a style row. A set counts an element as 0
        // or 1, so 1 means present.
        EXPECT_EQ(1u, distinct.count(category));
        EXPECT_TRUE(materials().GetGraphicsMaterialIdByCategoryUid(category).IsValid());
    }
    EXPECT_EQ(kMaterialRows, std::set<vela::UniIdentity>(materialCalls.begin(), materialCalls.end()).size());

    // A model line without a style is left without one.
    EXPECT_EQ(vela::ElementId::InvalidID, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_MODEL_LINE));
    // The add-ins are called once, with this document.
    EXPECT_EQ(std::vector<vela::IDocument*>{document.get()}, addinCalls());
    EXPECT_EQ(0, LooseStyleData());
}

TEST_F(DefaultStylesTest, ThemeDefaultsAreFetchedOnceAndEachServesAllItsRows)
{
    ASSERT_TRUE(RunProject());
    const auto& fetches = vela::ThemeManager::GetInstance()->GetFetches();
    std::vector<int> fetched;
    // The serial number identifies a data object. It links a create call to the theme whose data
    // the row was given, which equal values alone could not prove.
    std::map<std::uint64_t, E> themeOfData;
    for (const auto& fetch : fetches)
    {
        fetched.push_back(static_cast<int>(fetch.value));
        themeOfData[fetch.dataSerialNumber] = fetch.value;
    }
    // The order in which the run asks for its themes, one number for each of the 15 kinds; a
    // second fetch of the same kind would make the list longer.
    EXPECT_EQ((std::vector<int>{16, 23, 24, 18, 31, 29, 20, 19, 21, 17, 22, 30, 33, 34, 35}), fetched);

    // Block by block: how many rows took each theme, and how many the one scratch data object served.
    std::map<E, int> perTheme;
    std::set<std::uint64_t> scratch;
    int themeRows[2] = {};
    int explicitRows[2] = {};
    const auto& created = styles().GetCreateCalls();
    for (std::size_t i = 0; i < created.size(); ++i)
    {
        // Index 0 is the block up to and including row 76, index 1 is the rest.
        const int block = i <= kLastRowOfFirstBlock ? 0 : 1;
        const auto theme = themeOfData.find(created[i].dataSerialNumber);
        // Data that came from no theme fetch must be the scratch object that the explicit rows
        // fill in.
        if (theme == themeOfData.end())
        {
            scratch.insert(created[i].dataSerialNumber);
            // Row 0 is left out of the count, as it is made before the themes are fetched. The
            // first block thus adds up as 1 + 37 + 39 = 77 rows, the second as 25 + 53 = 78.
            explicitRows[block] += i == 0 ? 0 : 1;
            continue;
        }
        ++perTheme[theme->second];
        ++themeRows[block];
    }
    // All explicit rows of both blocks share one data object, so each row has to reset it or it
    // would inherit cells from the row before.
    EXPECT_EQ(1u, scratch.size());
    EXPECT_EQ(37, themeRows[0]);
    EXPECT_EQ(39, explicitRows[0]);
    EXPECT_EQ(25, themeRows[1]);
    EXPECT_EQ(53, explicitRows[1]);
    // The counts add up to 62, which is the 37 theme rows of the first block and the 25 of the
    // second.
    const std::map<E, int> expected = {
        {E::TDG_Category_Wall, 5},         {E::TDG_Category_Column, 8},     {E::TDG_Category_Beam, 13},
        {E::TDG_Category_Floor, 4},        {E::TDG_Category_SlopeLine, 1},  {E::TDG_Category_Foundation, 3},
        {E::TDG_Category_Window, 1},       {E::TDG_Category_Door, 1},       {E::TDG_Category_Stair, 8},
        {E::TDG_Category_Roof, 2},         {E::TDG_Category_Railing, 8},    {E::TDG_Category_MEPConnector, 5},
        {E::TDG_Category_RevitElement, 1}, {E::TDG_Category_HoopingBar, 1}, {E::TDG_Category_LongitudinalBar, 1}};
    EXPECT_EQ(expected, perTheme);

    // At least one category for most themes, taken from both blocks, to show that a row got the
    // theme meant for it and not merely some theme.
    const std::pair<const vela::UniIdentity*, E> cases[] = {
        {&V::BICU_BRICK_MEMBRANE, E::TDG_Category_Wall},
        {&V::BICU_STRUCTURE_SLOPELINE, E::TDG_Category_SlopeLine},
        {&Q::BICU_CURTAIN_WALL_MULLION, E::TDG_Category_Beam},
        {&V::BICU_WINDOW, E::TDG_Category_Window},
        {&V::BICU_DOOR, E::TDG_Category_Door},
        {&V::BICU_PIPE_LINE_ACCESSORY, E::TDG_Category_MEPConnector},
        {&Q::BICU_DRWAING_LAYOUT_FRAME, E::TDG_Category_Floor},
        {&Q::BICU_ASSEMBLY_EXTERNAL_HANGER_MULLION, E::TDG_Category_Railing},
        {&Q::BICU_NEW_STAIR_BEAM, E::TDG_Category_Stair},
        {&V::BICU_LONGITUDINAL_BAR, E::TDG_Category_LongitudinalBar},
        {&V::BICU_TRENCH, E::TDG_Category_Beam},
        {&V::BICU_STEP_INS, E::TDG_Category_Foundation},
        {&V::BICU_APROLL, E::TDG_Category_Column},
    };
    for (const auto& [category, theme] : cases)
    {
        SCOPED_TRACE(static_cast<int>(theme));
        ASSERT_NE(nullptr, StyleOf(*category));
        EXPECT_EQ(vela::ThemeManager::GetThemeValues(theme), StyleOf(*category)->GetValues());
    }
}

// Rows that show that every explicit row starts from the start values and sets only its own cells.
TEST_F(DefaultStylesTest, ExplicitRowsSetTheirCellsOverTheStartValues)
{
    ASSERT_TRUE(RunProject());
    // The cells function changes a copy of kStart, so a case names only what its row sets. An
    // empty function means that the row equals the start values.
    struct Case
    {
        const vela::UniIdentity* category;
        std::function<void(vela::GraphicsStyleValues&)> cells;
    };
    // Shared by several cases, which is why their lambdas capture by reference.
    const Color blue85(0, 85, 255);
    const Color magenta(255, 0, 255);
    const Case cases[] = {
        {&V::BICU_DIMENSION_TEXT, [&](auto& v) { v.surfaceColor = v.projectionLineColor = v.cutLineColor = blue85; }},
        {&V::BICU_STRUCTURE_PLATE_HOLE,
         [](auto& v)
         {
             v.surfaceColor = Color(100, 100, 100);
             v.surfaceOpacity = 0.0;
         }},
        {&Q::BICU_SURFACE_DIVISION,
         [](auto& v)
         {
             v.surfaceColor = Color(255, 255, 255);
             v.surfaceOpacity = 0.0;
             v.projectionLineColor = Color(0, 0, 0);
             v.projectionLineWidth = 8.0;
             v.cutLineColor = Color(255, 0, 0);
         }},
        {&V::BICU_NEW_WINDOW, [](auto&) {}},
        {&Q::BICU_FILLED_REGION, [](auto&) {}},
        {&Q::BICU_OBJ_MODEL, [](auto&) {}},
        {&V::BICU_ELEVATION,
         [&](auto& v)
         {
             v.surfaceColor = v.projectionLineColor = v.cutLineColor = blue85;
             v.projectionLineTypeName = v.cutLineTypeName = L"Grid Line";
         }},
        {&Q::QX_FLOWSECTION,
         [](auto& v)
         {
             v.surfaceColor = v.projectionLineColor = Color(47, 176, 0);
             v.projectionLineTypeName = L"StraightLine";
         }},
        {&V::BICU_VIEW_SYMBOL_AUXILIARY_BORDER,
         [&](auto& v)
         {
             v.projectionLineColor = blue85;
             v.projectionLineTypeName = L"DASHED";
         }},
        {&V::BICU_MEASURING_ORIGIN_POINT,
         [](auto& v)
         {
             v.projectionLineColor = Color(0, 255, 0);
             v.projectionLineWidth = 2.0;
         }},
        {&Q::QX_WATERS_SHALLOW,
         [](auto& v)
         {
             v.surfaceColor = Color(60, 160, 200);
             v.surfaceOpacity = 0.5;
             v.projectionLineColor = Color(0, 0, 0);
             v.cutLineColor = Color(255, 0, 0);
         }},
        {&Q::QX_WATERS_SIDE_EARTH,
         [](auto& v)
         {
             v.surfaceColor = Color(80, 50, 40);
             v.projectionLineColor = Color(0, 0, 0);
             v.cutLineColor = Color(255, 0, 0);
         }},
        {&V::BICU_CAMERA, [](auto& v) { v.surfaceColor = Color(120, 175, 35); }},
        {&Q::QX_NO_BUILD_ZONE,
         [](auto& v)
         {
             v.surfaceColor = Color(0, 255, 0);
             v.projectionLineColor = v.cutLineColor = Color(85, 0, 255);
             v.projectionLineWidth = v.cutLineWidth = 4.0;
             v.projectionLineTypeName = v.cutLineTypeName = L"StraightLine";
         }},
        {&V::BICU_TEMPORARY_DIMENSION, [](auto& v) { v.surfaceColor = v.projectionLineColor = Color::Blue; }},
        {&Q::BICU_VIEWPORT_TITLE,
         [](auto& v)
         {
             v.surfaceColor = v.projectionLineColor = v.cutLineColor = Color(0, 0, 0);
             v.projectionLineTypeName = v.cutLineTypeName = L"ViewportTitle";
         }},
        {&V::BICU_SlOPE_SYMBOL,
         [&](auto& v)
         {
             v.surfaceColor = v.projectionLineColor = v.cutLineColor = magenta;
             v.projectionLineTypeName = v.cutLineTypeName = L"StraightLine";
         }},
        {&Q::QX_DRAWING_RAMP_RAFT_FLOOR,
         [](auto& v)
         {
             v.surfaceColor = Color(100, 100, 100);
             v.projectionLineColor = v.cutLineColor = Color(0, 0, 0);
             v.cutLineWidth = 2.0;
             v.projectionLineTypeName = v.cutLineTypeName = L"StraightLine";
         }},
    };
    for (const auto& [category, cells] : cases)
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(qx::CategoryIdentityNames::NameOf(*category)));
        // A new copy for each case. Anything the product carried over from an earlier row differs
        // from it and fails the comparison.
        vela::GraphicsStyleValues expected = kStart;
        cells(expected);
        ASSERT_NE(nullptr, StyleOf(*category));
        EXPECT_EQ(expected, StyleOf(*category)->GetValues());
    }

    // Pairs of categories that must look the same. Only their equality is checked, so a change to
    // one row of a pair has to be made to the other as well.
    const std::pair<const vela::UniIdentity*, const vela::UniIdentity*> twins[] = {
        {&V::BICU_ELEVATION, &V::BICU_NEW_ELEVATION},
        {&V::BICU_GRID, &V::BICU_NEW_GRID},
        {&V::BICU_GRID_TAG, &V::BICU_NEW_GRID_TAG},
        {&Q::QX_SITE_REGION, &Q::QX_CONSTRUCTION_REGION},
    };
    for (const auto& [first, second] : twins)
        EXPECT_EQ(StyleOf(*first)->GetValues(), StyleOf(*second)->GetValues());
}

// Every row against the product's table: its place, the theme data of a theme row, the cells of an explicit row.
TEST_F(DefaultStylesTest, EveryStyleRowGivesItsTableValuesInTableOrder)
{
    ASSERT_TRUE(RunProject());
    // The other way round from the theme test above: from the theme to the serial number of its
    // data. This works because each theme is fetched once.
    std::map<E, std::uint64_t> dataOfTheme;
    for (const auto& fetch : vela::ThemeManager::GetInstance()->GetFetches())
        dataOfTheme[fetch.value] = fetch.dataSerialNumber;
    const auto& rows = qxtest::ExpectedStyleRows();
    const auto& created = styles().GetCreateCalls();
    // Must stop the test, since the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), created.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const qxtest::ExpectedStyleRow& row = rows[i];
        SCOPED_TRACE(vela::StringUtil::ToUtf8(qx::CategoryIdentityNames::NameOf(*row.category)));
        EXPECT_EQ(*row.category, created[i].category);
        const vela::GraphicsStyle* style = StyleOf(*row.category);
        ASSERT_NE(nullptr, style);
        // A row either takes a theme's data whole or sets single cells. For a theme row the cells
        // are not looked at.
        if (row.theme)
        {
            // Checked first because operator[] would add a missing theme with serial number 0 and
            // hide the real cause.
            ASSERT_EQ(1u, dataOfTheme.count(*row.theme));
            EXPECT_EQ(dataOfTheme[*row.theme], created[i].dataSerialNumber);
            EXPECT_EQ(vela::ThemeManager::GetThemeValues(*row.theme), style->GetValues());
            continue;
        }
        const qxtest::ExpectedStyleCells& cells = row.cells;
        vela::GraphicsStyleValues expected = kStart;
        // A cell left out of the table keeps its start value; the same holds for each cell below.
        expected.surfaceColor = cells.surfaceColor.value_or(expected.surfaceColor);
        expected.surfaceOpacity = cells.surfaceOpacity.value_or(expected.surfaceOpacity);
        expected.projectionLineColor = cells.projectionLineColor.value_or(expected.projectionLineColor);
        expected.projectionLineWidth = cells.projectionLineWidth.value_or(expected.projectionLineWidth);
        // The line type names are pointers, so null means "not set" here, where the other cells
        // use an optional.
        if (cells.projectionLineTypeName)
            expected.projectionLineTypeName = cells.projectionLineTypeName;
        expected.cutLineColor = cells.cutLineColor.value_or(expected.cutLineColor);
        expected.cutLineWidth = cells.cutLineWidth.value_or(expected.cutLineWidth);
        if (cells.cutLineTypeName)
            expected.cutLineTypeName = cells.cutLineTypeName;
        EXPECT_EQ(expected, style->GetValues());
    }
}

TEST_F(DefaultStylesTest, MaterialRowsAreTakenInTableOrder)
{
    ASSERT_TRUE(RunProject());
    // Names are compared instead of identities, so a failure prints something readable. Comparing
    // the whole lists covers number, order and content at once.
    std::vector<std::wstring> expected;
    for (const vela::UniIdentity* category : qxtest::ExpectedMaterialRows())
        expected.push_back(qx::CategoryIdentityNames::NameOf(*category));
    std::vector<std::wstring> taken;
    for (const vela::UniIdentity& category : materials().GetCreateCalls())
        taken.push_back(qx::CategoryIdentityNames::NameOf(category));
    EXPECT_EQ(expected, taken);
}

// The theme data are fetched in a fixed order; the first one missing ends the run with its own warning.
TEST_F(DefaultStylesTest, MissingThemeDataEndsTheRunAtItsPlaceWithItsWarning)
{
    // Must stay in the order in which the run fetches the themes, because the position gives the
    // expected number of fetches: Door has index 7, so the run ends after 8.
    const std::pair<E, const char*> themes[] = {
        {E::TDG_Category_Wall, "opTDG_Category_Wall_GraphicsStyleData为空"},
        {E::TDG_Category_Column, "opTDG_Category_Column_GraphicsStyleData为空"},
        {E::TDG_Category_Beam, "opTDG_Category_Beam_GraphicsStyleData为空"},
        {E::TDG_Category_Floor, "opTDG_Category_Floor_GraphicsStyleData为空"},
        {E::TDG_Category_SlopeLine, "opTDG_Category_SlopeLine_GraphicsStyleData为空"},
        {E::TDG_Category_Foundation, "opTDG_Category_Foundation_GraphicsStyleData为空"},
        {E::TDG_Category_Window, "opTDG_Category_Window_GraphicsStyleData为空"},
        {E::TDG_Category_Door, "opTDG_Category_Door_GraphicsStyleData为空"},
        {E::TDG_Category_Stair, "opTDG_Category_Stair_GraphicsStyleData为空"},
        {E::TDG_Category_Roof, "opTDG_Category_Roof_GraphicsStyleData为空"},
        {E::TDG_Category_Railing, "opTDG_Category_Railing_GraphicsStyleData为空"},
        {E::TDG_Category_MEPConnector, "opTDG_Category_MEPConnector_GraphicsStyleData为空"},
        {E::TDG_Category_RevitElement, "opTDG_Category_RevitElement_GraphicsStyleData为空"},
        {E::TDG_Category_HoopingBar, "opTDG_Category_HoopingBar_GraphicsStyleData为空"},
        {E::TDG_Category_LongitudinalBar, "opTDG_Category_LongitudinalBar_GraphicsStyleData为空"},
    };
    vela::ThemeManager* themeManager = vela::ThemeManager::GetInstance();
    for (std::size_t i = 0; i < std::size(themes); ++i)
    {
        const auto& [theme, warning] = themes[i];
        SCOPED_TRACE(warning);
        // A new document for each pass, so the single style counted below belongs to this run and
        // not to an earlier one.
        document = vela::Document::CreateProject();
        themeManager->Reset();
        qxtest::ClearWarnings();
        // The test needs Reset() to have emptied this set: a theme still missing from an earlier
        // pass would end the run at that theme's place.
        vela::ThemeManager::failures.missingData.insert(theme);

        EXPECT_FALSE(RunProject());
        EXPECT_EQ((std::vector<std::string>{kTheme + "pThemeMgr->GetGStyleData() 返回空指针", kProject + warning}),
                  StyleWarnings());
        EXPECT_EQ(i + 1, themeManager->GetFetches().size());
        // Only the dimension text row comes before the theme fetches, so its style is all that has
        // been made, whichever theme is missing.
        EXPECT_EQ(1u, styles().GetCreateCalls().size());
    }
    EXPECT_TRUE(addinCalls().empty());
}

// Unlike the other categories, the model line is not created by the run, but if it already has a
// style, every run sets that style's values anew.
TEST_F(DefaultStylesTest, SecondRunCreatesNothingButSetsTheModelLineAndCallsAddinsAgain)
{
    const vela::ElementId modelLine = AddStyle(V::BICU_MODEL_LINE, kStart);
    // What the run writes into the model line's style: three magenta colours, both widths 3 and
    // both line types "StraightLine", with the remaining cells as they start.
    vela::GraphicsStyleValues modelLineValues = kStart;
    modelLineValues.surfaceColor = modelLineValues.projectionLineColor = modelLineValues.cutLineColor =
        Color(255, 0, 255);
    modelLineValues.projectionLineWidth = modelLineValues.cutLineWidth = 3.0;
    modelLineValues.projectionLineTypeName = modelLineValues.cutLineTypeName = L"StraightLine";

    ASSERT_TRUE(RunProject());
    EXPECT_EQ(modelLineValues, StyleOf(V::BICU_MODEL_LINE)->GetValues());
    // Undoes the first run's values; without this the check after the second run would pass even
    // if that run did nothing.
    StyleOf(V::BICU_MODEL_LINE)->SetGraphicsStyleData(vela::GraphicsStyleData(kStart));
    // Includes the model line's own create call from above, so the counts before and after are
    // compared instead of using kStyleRows.
    const std::size_t styleCalls = styles().GetCreateCalls().size();
    const std::size_t elements = document->GetAllElements().size();

    EXPECT_TRUE(RunProject());
    EXPECT_EQ(styleCalls, styles().GetCreateCalls().size());
    EXPECT_EQ(kMaterialRows, materials().GetCreateCalls().size());
    EXPECT_EQ(elements, document->GetAllElements().size());
    EXPECT_EQ(modelLine, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_MODEL_LINE));
    EXPECT_EQ(modelLineValues, StyleOf(V::BICU_MODEL_LINE)->GetValues());
    // The add-ins are called on every run, even when there was nothing left to create.
    EXPECT_EQ(2u, addinCalls().size());
}

// For a category that already has a style or a material, the run skips the row and does not write
// its defaults over the user's values.
TEST_F(DefaultStylesTest, ExistingStylesAndMaterialsAreKeptWhateverTheyHold)
{
    vela::GraphicsStyleValues red = kStart;
    red.surfaceColor = red.projectionLineColor = Color::Red;
    const vela::ElementId grid = AddStyle(V::BICU_GRID, red);
    const vela::ElementId window = materials().CreateGraphicsMaterialForCategory(V::BICU_WINDOW);
    vela::quick_cast<vela::GraphicsMaterial>(document->GetElement(window))->SetColor(Color::Green);

    ASSERT_TRUE(RunProject());
    EXPECT_EQ(grid, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_GRID));
    EXPECT_EQ(red, StyleOf(V::BICU_GRID)->GetValues());
    // One call made by the test and 154 by the run, whose row for the grid creates nothing. The
    // materials add up the same way: 1 + 98.
    EXPECT_EQ(1u + (kStyleRows - 1), styles().GetCreateCalls().size());
    EXPECT_EQ(window, materials().GetGraphicsMaterialIdByCategoryUid(V::BICU_WINDOW));
    EXPECT_EQ(Color::Green, vela::quick_cast<vela::GraphicsMaterial>(document->GetElement(window))->GetColor());
    EXPECT_EQ(1u + (kMaterialRows - 1), materials().GetCreateCalls().size());
}

TEST_F(DefaultStylesTest, FamilyOperationRunsTheProjectOperationThroughTheFilterThenTheFamilyTree)
{
    EXPECT_TRUE(filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(document.get()));
    EXPECT_EQ(kStyleRows, styles().GetCreateCalls().size());
    EXPECT_TRUE(TreeHolds(V::BICU_STAIR, V::BICU_NEW_STAIR));
    // The sketch line comes from the family step: the replaced filter below gets it too, although
    // its project operation does nothing.
    EXPECT_TRUE(TreeHolds(Root(), V::BICU_SKETCH_LINE));

    // A filter that replaces the project operation has its own version run.
    struct ReplacedProjectFilter : QxGraphicsStyleFilter
    {
        // Const like the function it overrides, so the counter has to be mutable.
        bool InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(vela::IDocument*) const override
        {
            ++calls;
            return false;
        }
        mutable int calls = 0;
    } replaced;
    auto family = vela::Document::CreateFamily();
    // The false of the project operation becomes the result, but the family tree is built all the
    // same; the failure must not cut the second step short.
    EXPECT_FALSE(replaced.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(family.get()));
    EXPECT_EQ(1, replaced.calls);
    EXPECT_TRUE(family->GetCategoryLibrary()->GetConcreteUidTree()->ContainsUid(V::BICU_SKETCH_LINE));
}

TEST_F(DefaultStylesTest, NullDocumentFailsAndTheFamilyTreeIsStillAskedFor)
{
    EXPECT_FALSE(filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(nullptr));
    EXPECT_EQ(std::vector<std::string>{kProject + "pDoc空指针"}, qxtest::WarningLines());
    qxtest::ClearWarnings();

    EXPECT_FALSE(filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(nullptr));
    // One warning from each step, in the order they run. The second shows that the tree step is
    // tried even after the project step has failed.
    EXPECT_EQ(
        (std::vector<std::string>{kProject + "pDoc空指针",
                                  "QxGraphicsStyleFilter::InitCategaryUidTreeForFamily: pCategoryLibary==nullptr"}),
        qxtest::WarningLines());
    EXPECT_TRUE(vela::ThemeManager::GetInstance()->GetFetches().empty());
    EXPECT_TRUE(addinCalls().empty());
}

// The same filter with a family document in place of a project document.
class NonProjectDocumentTest : public qxtest::FamilyDocumentTest
{
protected:
    QxGraphicsStyleFilter filter;
};

TEST_F(NonProjectDocumentTest, ProjectOperationDoesNothingAndFamilyOperationBuildsOnlyTheFamilyTree)
{
    auto* tree = document->GetCategoryLibrary()->GetConcreteUidTree();
    // A document that is not a project is no error: the answer is true, and no tree, element,
    // theme fetch or add-in call results.
    EXPECT_TRUE(filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(document.get()));
    EXPECT_EQ(1u, tree->GetNodeCount());
    EXPECT_TRUE(document->GetAllElements().empty());
    EXPECT_TRUE(vela::ThemeManager::GetInstance()->GetFetches().empty());
    EXPECT_TRUE(qx::QxAddinCategoryFilterManager::Get()->GetInitializedDocuments().empty());

    EXPECT_TRUE(filter.InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForFamily(document.get()));
    // The one node from before and six added by the family step.
    EXPECT_EQ(7u, tree->GetNodeCount());
    EXPECT_EQ(tree->GetRootUid(), tree->GetParent(V::BICU_REFERENCE_LINE));
    EXPECT_TRUE(document->GetAllElements().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// Each failure ends the run at once with false and keeps what was made before it.
TEST_F(DefaultStylesTest, FailuresStopAtTheirStepAndKeepWhatWasMadeBefore)
{
    struct Case
    {
        const char* name;
        // Gets the document and its style manager, so that a case can damage either of them or a
        // global platform switch.
        std::function<void(vela::Document&, vela::GraphicsStyleManager&)> fail;
        std::vector<std::string> warnings;
        // The three counts show how far the run came. They follow the order of the steps: first
        // style row, theme fetches, remaining styles, materials, model line. Door is the eighth
        // theme, so its absence gives 8 fetches, 1 style and 0 materials.
        std::size_t fetches;
        std::size_t styles;
        std::size_t materials;
    };
    const Case cases[] = {
        {"no scratch data",
         [](auto&, auto&) { vela::GraphicsStyleData::failures.create = true; },
         {kProject + "IGraphicsStyleData::Create() 返回空指针"},
         0,
         0,
         0},
        {"no style manager",
         [](auto& document, auto&) { document.failures.noStyleManager = true; },
         {kProject + "pStyleMgr为空"},
         0,
         0,
         0},
        {"no theme manager",
         [](auto&, auto&) { vela::ThemeManager::failures.noInstance = true; },
         {kTheme + "pThemeMgr为空", kProject + "opTDG_Category_Wall_GraphicsStyleData为空"},
         0,
         1,
         0},
        {"no door theme",
         [](auto&, auto&) { vela::ThemeManager::failures.missingData.insert(E::TDG_Category_Door); },
         {kTheme + "pThemeMgr->GetGStyleData() 返回空指针", kProject + "opTDG_Category_Door_GraphicsStyleData为空"},
         8,
         1,
         0},
        {"no material manager",
         [](auto& document, auto&) { document.failures.noMaterialManager = true; },
         {kProject + "pMaterialMgr为空"},
         kThemeFetches,
         kStyleRows,
         0},
        {"model-line id names no element",
         [](auto&, auto& styles) { styles.SetGraphicsStyleIdOfCategory(V::BICU_MODEL_LINE, kNoSuchElement); },
         {kProject + "pDocGStyle为空"},
         kThemeFetches,
         kStyleRows,
         kMaterialRows},
        {"model-line id names no graphics style",
         [](auto& document, auto& styles)
         {
             // The id leads to a real element of the right category that is not a graphics style,
             // so here the cast fails, while in the case before there is no element to find.
             const auto plain = document.AddElement(vela::MakeOwner<vela::Element>(V::BICU_MODEL_LINE));
             styles.SetGraphicsStyleIdOfCategory(V::BICU_MODEL_LINE, plain);
         },
         {kProject + "pDocGStyle为空"},
         kThemeFetches,
         kStyleRows,
         kMaterialRows},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Takes back the failure of the previous case before the new document is made, so that
        // each case has only its own.
        vela::testcontrol::ResetPlatformState();
        document = vela::Document::CreateProject();
        // Gives every case a model line style whose values must still be untouched at the end.
        const vela::ElementId modelLine = AddStyle(V::BICU_MODEL_LINE, kStart);
        // Taken before the failure is switched on, because one case makes GetInstance() give no
        // manager and the fetches are still counted through this pointer.
        const vela::ThemeManager* themes = vela::ThemeManager::GetInstance();
        c.fail(*document, styles());
        // The model line's create call is already in the list, so it is subtracted from the count
        // below.
        const std::size_t before = styles().GetCreateCalls().size();

        EXPECT_FALSE(RunProject());
        EXPECT_EQ(c.warnings, StyleWarnings());
        EXPECT_EQ(c.fetches, themes->GetFetches().size());
        ASSERT_EQ(c.styles, styles().GetCreateCalls().size() - before);
        // A count of 1 means that the run stopped at the theme fetches, and the one style made
        // must be that of row 0.
        if (c.styles == 1)
        {
            EXPECT_NE(nullptr, StyleOf(V::BICU_DIMENSION_TEXT));
        }
        EXPECT_EQ(c.materials, materials().GetCreateCalls().size());
        // Looked up by the id kept from above and not through StyleOf, because two cases point the
        // category at another element.
        EXPECT_EQ(kStart, vela::quick_cast<vela::GraphicsStyle>(document->GetElement(modelLine))->GetValues());
        // The add-ins come after the model line step, so none of these failures lets the run reach
        // them.
        EXPECT_TRUE(addinCalls().empty());
        EXPECT_EQ(0, LooseStyleData());
        // The category tree is there even in the cases that stop before the first style, so
        // building it does not depend on the steps that fail here.
        EXPECT_TRUE(TreeHolds(V::BICU_STAIR, Q::BICU_STAIR_STEP));
    }
}
} // namespace
