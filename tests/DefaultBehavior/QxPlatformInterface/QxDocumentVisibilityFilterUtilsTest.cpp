// The display filter utilities: creating, adding and removing the filter, editing its lists, and each failure.
#include "QxDocumentVisibilityFilterUtils.h"

#include "QxAidedModel/QxDocumentDisplayVisibilityFilter.h"
#include "Support/PlatformTest.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/PlainElementVisibilityFilter.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/ElementVisibilityFilterManager.h"

#include <functional>

namespace
{
using Utils = qx::QxDocumentVisibilityFilterUtils;
using V = vela::BuiltInCategoryUniIdentities;
using Lines = std::vector<std::string>;
// The only name CreateDocumentFilter accepts. It is spelled out here so that a changed return
// value of GetDocumentDisplayFilterName() is noticed.
const std::wstring kName = L"QxDocumentVisibilityFilterDisplayFilter";
// The prefix is that of CreateDocumentFilter even when the call came through AddVisibilityFilter,
// since the inner function writes this warning itself.
const std::string kUnknownName = "qx::QxDocumentVisibilityFilterUtils::CreateDocumentFilter: "
                                 "未知的文档显示过滤器名，调用前请先实现过滤器！";

// Builds the complete warning text, for example
// "qx::QxDocumentVisibilityFilterUtils::AddFileToFilter: pDoc为空" from "AddFileToFilter" and
// "pDoc为空". Warnings are compared whole, so both parts must match to the letter.
std::string Line(const std::string& function, const std::string& message)
{
    return "qx::QxDocumentVisibilityFilterUtils::" + function + ": " + message;
}

class QxDocumentVisibilityFilterUtilsTest : public qxtest::ProjectDocumentTest
{
protected:
    // The result of FindPart is dereferenced unchecked, so this needs a document that has a filter
    // manager.
    vela::ElementVisibilityFilterManager& Manager()
    {
        return *document->FindPart<vela::ElementVisibilityFilterManager>();
    }

    /// The display filter held under its name, or null.
    const qx::QxDocumentDisplayVisibilityFilter* Held()
    {
        // Also null when a filter of another class holds the name, because the cast then fails.
        return vela::quick_cast<qx::QxDocumentDisplayVisibilityFilter>(Manager().GetElementVisibilityFilter(kName));
    }
};

// Needs no document, so it runs without the fixture and clears the warnings itself before it
// begins.
TEST(QxDocumentVisibilityFilterUtilsNames, CreateDocumentFilterTakesOnlyTheExactDisplayFilterName)
{
    qxtest::ClearWarnings();
    EXPECT_EQ(kName, Utils::GetDocumentDisplayFilterName());
    auto filter = Utils::CreateDocumentFilter(kName);
    ASSERT_NE(nullptr, filter);
    EXPECT_NE(nullptr, vela::quick_cast<qx::QxDocumentDisplayVisibilityFilter>(filter.get()));
    EXPECT_EQ(kName, filter->GetName());
    EXPECT_TRUE(qxtest::WarningLines().empty());

    // Wrong case, a blank after, a blank before, the empty name and a different name: the
    // comparison neither trims nor folds case.
    for (const std::wstring name :
         {L"qxdocumentvisibilityfilterdisplayfilter", L"QxDocumentVisibilityFilterDisplayFilter ",
          L" QxDocumentVisibilityFilterDisplayFilter", L"", L"OtherFilter"})
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(name));
        qxtest::ClearWarnings();
        EXPECT_EQ(nullptr, Utils::CreateDocumentFilter(name));
        EXPECT_EQ(Lines{kUnknownName}, qxtest::WarningLines());
    }
}

TEST_F(QxDocumentVisibilityFilterUtilsTest, SupportedFiltersAreTheDisplayFilterForEveryDocument)
{
    // A null document gives an empty list with a warning; this is the only way the function fails
    // here.
    EXPECT_TRUE(Utils::GetDocumentSupportedFilters(nullptr).empty());
    EXPECT_EQ(Lines{Line("GetDocumentSupportedFilters", "pDoc为空")}, qxtest::WarningLines());
    qxtest::ClearWarnings();
    const auto family = vela::Document::CreateFamily();
    // With the manager taken away the answer is the same, so the list does not depend on what the
    // document holds. Project and family documents get the same single name.
    document->failures.noFilterManager = true;
    EXPECT_EQ(std::vector<std::wstring>{kName}, Utils::GetDocumentSupportedFilters(document.get()));
    EXPECT_EQ(std::vector<std::wstring>{kName}, Utils::GetDocumentSupportedFilters(family.get()));
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// A second add is refused and must not replace the filter, or the user's categories and files
// would be lost.
TEST_F(QxDocumentVisibilityFilterUtilsTest, AddedFilterExistsAndASecondAddKeepsIt)
{
    EXPECT_FALSE(Utils::IsVisibilityFilterExist(document.get(), kName));
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    EXPECT_TRUE(Utils::IsVisibilityFilterExist(document.get(), kName));
    // Kept to compare with the filter found after the second add: the same address means the same
    // object.
    const auto* first = Held();
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->GetCategories().empty());
    // One entry in each list, so that a filter that was emptied would show even if its address
    // stayed the same.
    Utils::AddCategoryToFilter(document.get(), kName, V::BICU_DOOR);
    Utils::AddFileToFilter(document.get(), kName, L"site.qxp");
    EXPECT_TRUE(qxtest::WarningLines().empty());

    EXPECT_FALSE(Utils::AddVisibilityFilter(document.get(), kName));
    // A name already taken ends in the same "opFilter为空" warning as a name that cannot be created;
    // the text alone does not tell the two apart.
    EXPECT_EQ(Lines{Line("AddVisibilityFilter", "opFilter为空")}, qxtest::WarningLines());
    EXPECT_EQ(first, Held());
    EXPECT_EQ(std::vector<vela::UniIdentity>{V::BICU_DOOR}, first->GetCategories());
    EXPECT_EQ(std::vector<std::wstring>{L"site.qxp"}, first->GetFiles());
}

TEST_F(QxDocumentVisibilityFilterUtilsTest, AddOfAnotherNameWarnsTwiceAndAddsNothing)
{
    for (const std::wstring name :
         {L"qxdocumentvisibilityfilterdisplayfilter", L"QxDocumentVisibilityFilterDisplayFilter ", L"OtherFilter"})
    {
        SCOPED_TRACE(vela::StringUtil::ToUtf8(name));
        qxtest::ClearWarnings();
        EXPECT_FALSE(Utils::AddVisibilityFilter(document.get(), name));
        // Two warnings in call order: CreateDocumentFilter refuses the name, then
        // AddVisibilityFilter reports the null it got. The extra parentheses are needed because
        // the macro would split its arguments at the comma between the braces.
        EXPECT_EQ((Lines{kUnknownName, Line("AddVisibilityFilter", "opFilter为空")}), qxtest::WarningLines());
        EXPECT_TRUE(Manager().GetFilterNames().empty());
    }
}

// Removing is repeatable: a name that is not there counts as removed and gives no warning.
TEST_F(QxDocumentVisibilityFilterUtilsTest, RemoveOfAnAbsentNameSucceedsAndAddAfterRemoveStartsEmpty)
{
    EXPECT_TRUE(Utils::RemoveVisibilityFilter(document.get(), kName));
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    Utils::AddCategoryToFilter(document.get(), kName, V::BICU_DOOR);
    Utils::AddFileToFilter(document.get(), kName, L"site.qxp");
    EXPECT_TRUE(Utils::RemoveVisibilityFilter(document.get(), kName));
    EXPECT_FALSE(Utils::IsVisibilityFilterExist(document.get(), kName));
    EXPECT_TRUE(Utils::RemoveVisibilityFilter(document.get(), kName));

    // The new filter must not inherit the lists of the removed one, so the door and the file added
    // above have to be gone.
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    EXPECT_FALSE(Utils::IsCategoryExistInFilter(document.get(), kName, V::BICU_DOOR));
    EXPECT_FALSE(Utils::IsFileExistInFilter(document.get(), kName, L"site.qxp"));
    EXPECT_TRUE(Held()->GetCategories().empty());
    EXPECT_TRUE(Held()->GetFiles().empty());
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// The editors' result tells whether the filter was reached, not whether its list changed. Callers
// who need to know that must ask the two existence queries.
TEST_F(QxDocumentVisibilityFilterUtilsTest, EditorsAnswerTrueWhateverTheFilterAnswers)
{
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    EXPECT_TRUE(Utils::AddCategoryToFilter(document.get(), kName, V::BICU_DOOR));
    // Adding the same category again answers true but stores nothing; the list checked below has
    // one entry.
    EXPECT_TRUE(Utils::AddCategoryToFilter(document.get(), kName, V::BICU_DOOR));
    // Removing something that was never added answers true as well and leaves the list alone.
    EXPECT_TRUE(Utils::RemoveCategoryFromFilter(document.get(), kName, V::BICU_STAIR));
    EXPECT_TRUE(Utils::AddFileToFilter(document.get(), kName, L"site.qxp"));
    EXPECT_TRUE(Utils::AddFileToFilter(document.get(), kName, L"site.qxp"));
    EXPECT_TRUE(Utils::RemoveFileFromFilter(document.get(), kName, L"other.qxp"));
    EXPECT_EQ(std::vector<vela::UniIdentity>{V::BICU_DOOR}, Held()->GetCategories());
    EXPECT_EQ(std::vector<std::wstring>{L"site.qxp"}, Held()->GetFiles());
    EXPECT_TRUE(Utils::IsCategoryExistInFilter(document.get(), kName, V::BICU_DOOR));
    EXPECT_FALSE(Utils::IsCategoryExistInFilter(document.get(), kName, V::BICU_STAIR));
    EXPECT_TRUE(Utils::IsFileExistInFilter(document.get(), kName, L"site.qxp"));
    EXPECT_FALSE(Utils::IsFileExistInFilter(document.get(), kName, L"other.qxp"));

    EXPECT_TRUE(Utils::RemoveCategoryFromFilter(document.get(), kName, V::BICU_DOOR));
    EXPECT_TRUE(Utils::RemoveFileFromFilter(document.get(), kName, L"site.qxp"));
    EXPECT_FALSE(Utils::IsCategoryExistInFilter(document.get(), kName, V::BICU_DOOR));
    EXPECT_FALSE(Utils::IsFileExistInFilter(document.get(), kName, L"site.qxp"));
    EXPECT_TRUE(qxtest::WarningLines().empty());
}

// One function under test, bound so that tables can call it with just a document and a filter
// name.
struct Editor
{
    // Must be the exact method name, because Line() puts it into the expected warning.
    const char* function;
    // Holds lambdas that fix the third argument, and also the addresses of static functions that
    // already take these two.
    std::function<bool(vela::IDocument*, const std::wstring&)> call;
};

// Kept apart from kQueries because these warn when the filter is absent or of another kind, while
// the queries answer false in silence.
const Editor kEditors[] = {
    {"AddCategoryToFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::AddCategoryToFilter(d, n, V::BICU_DOOR); }},
    {"RemoveCategoryFromFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::RemoveCategoryFromFilter(d, n, V::BICU_DOOR); }},
    {"AddFileToFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::AddFileToFilter(d, n, L"site.qxp"); }},
    {"RemoveFileFromFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::RemoveFileFromFilter(d, n, L"site.qxp"); }},
};

const Editor kQueries[] = {
    {"IsCategoryExistInFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::IsCategoryExistInFilter(d, n, V::BICU_DOOR); }},
    {"IsFileExistInFilter",
     [](vela::IDocument* d, const std::wstring& n) { return Utils::IsFileExistInFilter(d, n, L"site.qxp"); }},
};

TEST_F(QxDocumentVisibilityFilterUtilsTest, EditorsAndQueriesRefuseAnAbsentFilterAndOneOfAnotherKind)
{
    // A platform filter under the display filter's name: it exists, but it is not the product's kind.
    ASSERT_TRUE(Manager().AddElementVisibilityFilter(vela::MakeOwner<vela::PlainElementVisibilityFilter>(kName)));
    struct Case
    {
        std::wstring name;
        const char* message;
        bool exists;
    };
    // The two refusals have different texts: no filter under the name gives "pFilter文档为空", and a
    // filter that is not the display filter gives "pQxFilter文档为空".
    for (const Case& c : {Case{L"AbsentFilter", "pFilter文档为空", false}, Case{kName, "pQxFilter文档为空", true}})
    {
        SCOPED_TRACE(c.message);
        for (const Editor& editor : kEditors)
        {
            SCOPED_TRACE(editor.function);
            // Cleared for each editor, so the comparison below proves exactly one warning per
            // call.
            qxtest::ClearWarnings();
            EXPECT_FALSE(editor.call(document.get(), c.name));
            EXPECT_EQ(Lines{Line(editor.function, c.message)}, qxtest::WarningLines());
        }
        qxtest::ClearWarnings();
        for (const Editor& query : kQueries)
            EXPECT_FALSE(query.call(document.get(), c.name)) << query.function;
        // The existence test goes by name alone, so it says true for the platform filter that
        // editors and queries refuse.
        EXPECT_EQ(c.exists, Utils::IsVisibilityFilterExist(document.get(), c.name));
        EXPECT_TRUE(qxtest::WarningLines().empty());
    }
    // The name is taken, whatever the kind of its holder, so the display filter cannot be added.
    // Held() stays null, as the platform filter was not replaced.
    EXPECT_FALSE(Utils::AddVisibilityFilter(document.get(), kName));
    EXPECT_EQ(nullptr, Held());
}

TEST_F(QxDocumentVisibilityFilterUtilsTest, NullDocumentAndMissingManagerWarnAndChangeNothing)
{
    // All nine functions that take a document and a filter name run through the same two failures:
    // no document, then no manager.
    std::vector<Editor> calls(std::begin(kEditors), std::end(kEditors));
    calls.insert(calls.end(), std::begin(kQueries), std::end(kQueries));
    calls.push_back({"IsVisibilityFilterExist", &Utils::IsVisibilityFilterExist});
    calls.push_back({"AddVisibilityFilter", &Utils::AddVisibilityFilter});
    calls.push_back({"RemoveVisibilityFilter", &Utils::RemoveVisibilityFilter});
    // The filter gets one category and one file, so any call that still changed something would
    // show in the checks at the end of its round.
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    Utils::AddCategoryToFilter(document.get(), kName, V::BICU_DOOR);
    Utils::AddFileToFilter(document.get(), kName, L"site.qxp");
    for (const Editor& call : calls)
    {
        SCOPED_TRACE(call.function);
        const std::string function = call.function;
        qxtest::ClearWarnings();
        EXPECT_FALSE(call.call(nullptr, kName));
        EXPECT_EQ(Lines{Line(function, "pDoc为空")}, qxtest::WarningLines());

        qxtest::ClearWarnings();
        document->failures.noFilterManager = true;
        EXPECT_FALSE(call.call(document.get(), kName));
        // AddVisibilityFilter words this warning without "文档"; the other functions include it. The
        // texts are compared exactly, so the difference matters.
        const char* message =
            function == "AddVisibilityFilter" ? "pVisibilityFiletrMgr为空" : "pVisibilityFiletrMgr文档为空";
        EXPECT_EQ(Lines{Line(function, message)}, qxtest::WarningLines());
        // Lifted before Held() looks into the manager, and so that the next round begins with the
        // null document alone.
        document->failures.noFilterManager = false;
        EXPECT_EQ(std::vector<vela::UniIdentity>{V::BICU_DOOR}, Held()->GetCategories());
        EXPECT_EQ(std::vector<std::wstring>{L"site.qxp"}, Held()->GetFiles());
    }
    // Adding to a document that holds no filter yet adds nothing either.
    const auto empty = vela::Document::CreateProject();
    empty->failures.noFilterManager = true;
    EXPECT_FALSE(Utils::AddVisibilityFilter(empty.get(), kName));
    // Lifted so that the existence test really looks into the manager and its false means that
    // nothing was added.
    empty->failures.noFilterManager = false;
    EXPECT_FALSE(Utils::IsVisibilityFilterExist(empty.get(), kName));
}

TEST_F(QxDocumentVisibilityFilterUtilsTest, RefusalsOfTheManagerAreReported)
{
    Manager().failures.refuseAdd = true;
    EXPECT_FALSE(Utils::AddVisibilityFilter(document.get(), kName));
    EXPECT_EQ(Lines{Line("AddVisibilityFilter", "AddElementVisibilityFilter失败")}, qxtest::WarningLines());
    // A refused add must leave no trace under the name.
    EXPECT_FALSE(Utils::IsVisibilityFilterExist(document.get(), kName));
    Manager().failures.refuseAdd = false;

    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    // Drops the warning of the refused add; otherwise the list below would hold two lines.
    qxtest::ClearWarnings();
    Manager().failures.refuseDelete = true;
    EXPECT_FALSE(Utils::RemoveVisibilityFilter(document.get(), kName));
    EXPECT_EQ(Lines{Line("RemoveVisibilityFilter", "DeleteElementVisibilityFilter失败")}, qxtest::WarningLines());
    // A refused delete returns false and leaves the filter in place, so the caller can try again.
    EXPECT_TRUE(Utils::IsVisibilityFilterExist(document.get(), kName));
}

TEST_F(QxDocumentVisibilityFilterUtilsTest, OnlyTheExistenceTestUsesTheConstLookup)
{
    ASSERT_TRUE(Utils::AddVisibilityFilter(document.get(), kName));
    // The order matters: editors and queries need the filter in place, the removal then takes it
    // out, and the add comes last so that it really adds one instead of being refused.
    std::vector<Editor> calls(std::begin(kEditors), std::end(kEditors));
    calls.insert(calls.end(), std::begin(kQueries), std::end(kQueries));
    calls.push_back({"IsVisibilityFilterExist", &Utils::IsVisibilityFilterExist});
    calls.push_back({"RemoveVisibilityFilter", &Utils::RemoveVisibilityFilter});
    calls.push_back({"AddVisibilityFilter", &Utils::AddVisibilityFilter});
    for (const Editor& call : calls)
    {
        SCOPED_TRACE(call.function);
        const std::size_t before = Manager().GetLookups().size();
        call.call(document.get(), kName);
        // Each function must look the filter up exactly once. The ASSERT also guards back() in the
        // next line, as the list then has at least one entry.
        ASSERT_EQ(before + 1, Manager().GetLookups().size());
        // The expected value comes from the name: true for IsVisibilityFilterExist and false for
        // the rest, which go through the non-const lookup.
        EXPECT_EQ(std::string(call.function) == "IsVisibilityFilterExist", Manager().GetLookups().back().viaConst);
    }
}
} // namespace
