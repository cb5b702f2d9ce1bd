// The host's command line: usage errors, help and version, and the exit status of open on each kind of failure.
#include "HostCommandLine.h"

#include "HostCommand.h"
#include "QxAidedModel/QxOpenDocumentManager.h"
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"
#include "VelaDevService/FileSystem.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModel/PatFileReader.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

namespace
{
// Keeps the two streams apart, so a test can also check that the one it expects nothing on stayed
// empty.
struct HostRun
{
    int status;
    std::string out;
    std::string err;
};

// Runs the host inside the test's own process, so what a test sets on the shared managers
// beforehand applies to the command. The arguments leave out the program name.
HostRun RunHost(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = host::RunHost(arguments, out, err);
    return {status, out.str(), err.str()};
}

// A command of this test only, with a valued option and a switch, that prints what it was given.
const host::HostCommandRegistrar optionsCommand({
    "given",
    "PATH [NAME...]",
    "prints its arguments and options",
    [](const host::HostArguments& arguments, std::ostream& out, std::ostream&)
    {
        for (const auto& argument : arguments)
            out << argument << ';';
        // The cases below expect the options by name, not in the order given: with --save-as=b.qxp
        // before --quiet, --quiet= still prints first. A switch has an empty value.
        for (const auto& [name, value] : arguments.options)
            out << name << '=' << value << ';';
        return 0;
    },
    {{"--save-as", "PATH", "also save to PATH"}, {"--quiet", "", "print less"}},
});

class HostCommandLineTest : public qxtest::PlatformTest
{
protected:
    // GoogleTest builds a new fixture for each test, so the folder holds only what the running
    // test wrote; the checks for an empty folder rely on this.
    qxtest::TemporaryFolder folder;

    // Only joins the names and creates nothing. An empty name gives the folder itself, which the
    // open test uses.
    std::string Path(const std::string& name) const { return (folder.Root() / name).string(); }
};

// Status 2 stands for a wrong call, as against 1 for a command that was called rightly but failed.
// An option is reported without its value, so --force=yes gives '--force'.
TEST_F(HostCommandLineTest, UsageErrorsExitTwoWithTheUsageOnStandardError)
{
    // Every argument that starts with '-' is an option, so none of these writes a file.
    const std::string house = Path("house.qxp");
    struct Case
    {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "qxhost: no command given"},
        {{"frobnicate"}, "qxhost: unknown command 'frobnicate'"},
        {{"-v"}, "qxhost: unknown option '-v'"},
        {{"help", "frobnicate"}, "qxhost: unknown command 'frobnicate'"},
        {{"help", "new", "open"}, "qxhost: help takes one COMMAND"},
        {{"--version", "new"}, "qxhost: --version takes no arguments"},
        {{"new"}, "qxhost new: expects PATH, got 0 argument(s)"},
        {{"new", house, house}, "qxhost new: expects PATH, got 2 argument(s)"},
        {{"new", "-x"}, "qxhost new: unknown option '-x'"},
        {{"new", "--force=yes"}, "qxhost new: unknown option '--force'"},
        {{"open", "-"}, "qxhost open: unknown option '-'"},
        {{"uid-tree", "--family"}, "qxhost uid-tree: unknown option '--family'"},
        {{"styles", "BICU_WALL"}, "qxhost styles: expects no arguments, got 1 argument(s)"},
        {{"display-filter", "BICU_DOOR", "a.qxp", "b.qxp"},
         "qxhost display-filter: expects [CATEGORY [FILE]], got 3 argument(s)"},
        {{"save", house, "1.6.0.0", "P-1", "extra"},
         "qxhost save: expects PATH [VERSION [IDENTIFIER]], got 4 argument(s)"},
    };
    for (const auto& c : cases)
    {
        std::string call;
        for (const auto& argument : c.arguments)
            call += " " + argument;
        SCOPED_TRACE("qxhost" + call);
        const HostRun run = RunHost(c.arguments);
        EXPECT_EQ(2, run.status);
        EXPECT_EQ("", run.out);
        // The rest of the usage is left open, so one check serves both the general usage and that
        // of a single command.
        const std::string start = c.problem + "\n\nusage: qxhost ";
        EXPECT_EQ(start, run.err.substr(0, start.size()));
    }
    // Cases such as new with two paths name a file that could be written, so an empty folder shows
    // that the arguments are checked before the command acts.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

// A value may follow its option or be joined to it with '='. One that starts with '-' counts as
// missing in both forms, so in '--save-as --quiet' the switch is not taken as a file name.
TEST_F(HostCommandLineTest, DeclaredOptionsTakeTheirValuesAndNothingElseStartsWithADash)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string out; ///< or the start of the error
    } cases[] = {
        {{"given", "a.qxp"}, 0, "a.qxp;"},
        {{"given", "a.qxp", "x", "y"}, 0, "a.qxp;x;y;"},
        {{"given", "--save-as", "b.qxp", "a.qxp"}, 0, "a.qxp;--save-as=b.qxp;"},
        {{"given", "a.qxp", "--save-as=b.qxp", "--quiet"}, 0, "a.qxp;--quiet=;--save-as=b.qxp;"},
        {{"given", "a.qxp", "--save-as"}, 2, "qxhost given: option '--save-as' needs PATH\n"},
        {{"given", "a.qxp", "--save-as", "--quiet"}, 2, "qxhost given: option '--save-as' needs PATH\n"},
        {{"given", "a.qxp", "--save-as=-b.qxp"}, 2, "qxhost given: option '--save-as' needs PATH\n"},
        {{"given", "a.qxp", "--save-as="}, 2, "qxhost given: option '--save-as' needs PATH\n"},
        {{"given", "a.qxp", "--quiet=yes"}, 2, "qxhost given: option '--quiet' takes no value\n"},
        {{"given", "--quiet"}, 2, "qxhost given: expects PATH [NAME...], got 0 argument(s)\n"},
        {{"given", "a.qxp", "--loud"}, 2, "qxhost given: unknown option '--loud'\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.out);
        const HostRun run = RunHost(c.arguments);
        EXPECT_EQ(c.status, run.status);
        // Only the start is compared, since a usage text may follow the problem.
        EXPECT_EQ(c.out, (c.status == 0 ? run.out : run.err).substr(0, c.out.size()));
    }
    // Compared in full, since the text is built from the registration above. The descriptions line
    // up: '--save-as PATH' with 2 spaces and '--quiet' with 9 both take 16 characters.
    EXPECT_EQ("usage: qxhost given PATH [NAME...] [--save-as PATH] [--quiet]\n\nprints its arguments and options\n\n"
              "options:\n  --save-as PATH  also save to PATH\n  --quiet         print less\n",
              RunHost({"help", "given"}).out);
}

TEST_F(HostCommandLineTest, SaveRefusesAVersionThatIsNotFourNumbers)
{
    // Too few parts, too many, an empty part in the middle, at the end or at the start, and parts
    // with a letter. Those with an empty part still have three dots, so counting dots would let
    // them through.
    for (const std::string version : {"1.6", "1.6.0", "1.6.0.0.0", "1..0.0", "1.6.0.", ".1.6.0", "1.6.0.x", "v1.6.0.0"})
    {
        SCOPED_TRACE(version);
        const HostRun run = RunHost({"save", Path("house.qxp"), version});
        EXPECT_EQ(2, run.status);
        // A bad version exits with 2 like a usage error, but no usage text follows the message.
        EXPECT_EQ("qxhost save: the version '" + version + "' is not four numbers separated by dots, such as 1.6.0.0\n",
                  run.err);
    }
    // Must come before the accepted save below, which writes into the same folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
    EXPECT_EQ(0, RunHost({"save", Path("house.qxp"), "10.0.0.12"}).status);
}

// Help that was asked for is a result, so it exits with 0 and leaves standard error empty. The
// open case names a file that does not exist and still succeeds, because -h keeps the command from
// running.
TEST_F(HostCommandLineTest, HelpAndVersionGoToStandardOutput)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string start;
    } cases[] = {
        {{"--version"}, "qxhost " QX_PROJECT_VERSION "\n"},
        {{"--help"}, "usage: qxhost COMMAND [ARGUMENTS]\n"},
        {{"-h"}, "usage: qxhost COMMAND [ARGUMENTS]\n"},
        {{"help"}, "usage: qxhost COMMAND [ARGUMENTS]\n"},
        {{"help", "save"}, "usage: qxhost save PATH [VERSION [IDENTIFIER]]\n"},
        {{"new", "--help"}, "usage: qxhost new PATH\n"},
        {{"open", Path("house.qxp"), "-h"}, "usage: qxhost open PATH [--save-as OUT]\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.start);
        const HostRun run = RunHost(c.arguments);
        EXPECT_EQ(0, run.status);
        EXPECT_EQ(c.start, run.out.substr(0, c.start.size()));
        EXPECT_EQ("", run.err);
        std::istringstream lines(run.out);
        // Holds the whole output, not just its start, to 120 bytes a line.
        for (std::string line; std::getline(lines, line);)
            EXPECT_GE(120u, line.size()) << line;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

// A document can open and the command still fail: a newer project and missing modules both print
// 'document opened: yes' but exit with 1.
TEST_F(HostCommandLineTest, OpenFailsUnlessOpenedWithNeitherError)
{
    auto* documents = vela::DocumentManager::GetInstance();
    ASSERT_EQ(0, RunHost({"save", Path("house.qxp"), "1.6.0.0", "P-1"}).status);
    ASSERT_EQ(0, RunHost({"save", Path("newer.qxp"), "1.10.0.0", "P-2"}).status);
    // Ends right after the key "document", so it is incomplete JSON and must be reported as
    // damaged.
    folder.Write("damaged.qxp", "{\"format\": \"vela-document\", \"version\": 1, \"document\": ");
    qx::QxOpenDocumentManager::GetInstance()->SetAppVersion(L"1.6.0.0");
    struct Case
    {
        const char* what;
        std::string file;
        bool modulesMissing;
        bool loadThrows;
        int status;
        std::string lines;
    } cases[] = {
        {"a saved project", "house.qxp", false, false, 0,
         "document opened: yes\nplatform load error: 0 NoError (没有错误)\nproduct load error: 0 None (no error)\n"},
        {"a missing path", "missing.qxp", false, false, 1,
         "document opened: no\nplatform load error: 1 PathNotExist (路径不存在)\n"},
        {"a folder", "", false, false, 1, "document opened: no\nplatform load error: 2 NotAFile (不是文件)\n"},
        {"a damaged file", "damaged.qxp", false, false, 1,
         "document opened: no\nplatform load error: 3 FileDamaged (文件破损)\n"},
        {"a newer project", "newer.qxp", false, false, 1,
         "document opened: yes\nplatform load error: 0 NoError (没有错误)\nproduct load error: 2 "
         "ProjectNewerThanApplication (the project's version is higher than the application's)\n"},
        {"modules not loaded", "house.qxp", true, false, 1,
         "document opened: yes\nplatform load error: 0 NoError (没有错误)\nproduct load error: 1 ModulesNotLoaded "
         "(modules the project needs are not loaded)\n"},
        {"an exception while loading", "house.qxp", false, true, 1,
         "document opened: no\nplatform load error: 0 NoError (没有错误)\nproduct load error: 3 ExceptionWhileOpening "
         "(loading or registering the document raised an exception)\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Fewer modules than house.qxp needs, so the file that opened without error in the first
        // case now gives a product error.
        if (c.modulesMissing)
            documents->SetLoadedModules({L"VelaFoundation"});
        // Set anew for each case, so a throw applies only where asked for. The platform error then
        // stays NoError, and the product error alone tells why nothing opened.
        documents->failures.load = c.loadThrows ? vela::DocumentManager::LoadFailure::ThrowStandardException
                                                : vela::DocumentManager::LoadFailure::None;
        const HostRun run = RunHost({"open", Path(c.file)});
        EXPECT_EQ(c.status, run.status);
        EXPECT_EQ(c.lines, run.out.substr(0, c.lines.size()));
        // The manager is one shared instance, so this case's document, modules and failure must
        // not reach the next.
        documents->Reset();
    }
}
// The targets need a check of their type before any write: /dev/null would accept the bytes and
// lose them, and opening a pipe for writing would block while it has no reader.
TEST_F(HostCommandLineTest, SaveAsOntoWhatIsNotARegularFileIsRefusedAndLeavesItAsItWas)
{
    ASSERT_EQ(0, RunHost({"save", Path("house.qxp")}).status);
    ASSERT_EQ(0, ::mkfifo(Path("pipe.qxp").c_str(), 0644));
    const auto refused = [this](const std::string& target)
    {
        SCOPED_TRACE(target);
        const HostRun run = RunHost({"open", Path("house.qxp"), "--save-as", target});
        EXPECT_EQ(1, run.status);
        EXPECT_EQ("qxhost: cannot write the project file '" + target + "' or its version file: " + target +
                      " is not a regular file\n",
                  run.err);
        vela::DocumentManager::GetInstance()->Reset();
    };
    refused("/dev/null");
    refused(Path("pipe.qxp"));
    // A save that renamed a finished file over its target would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.qxp")));
}

// A pattern file that cannot be used is only a warning: the project is still made and the status
// stays 0.
TEST_F(HostCommandLineTest, NewTellsOfAPatternFileTooLargeToRead)
{
    folder.Write("sdk/acadiso.pat", "*ANSI31, too large\n45, 0,0, 0,.125\n");
    // One byte past the limit; the bytes added to the short pattern read as zero.
    std::filesystem::resize_file(folder.Root() / "sdk/acadiso.pat", vela::PatFileReader::MaxFileSize + 1);
    vela::FileSystem::SetSdkDirPath(folder.Path("sdk"));
    const HostRun run = RunHost({"new", Path("house.qxp")});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("qxhost new: no hatch patterns: the pattern file '" + Path("sdk/acadiso.pat") + "' is larger than " +
                  std::to_string(vela::PatFileReader::MaxFileSize) + " bytes\n",
              run.err);
    // The next heading follows at once, so the list of patterns is empty.
    EXPECT_NE(std::string::npos, run.out.find("hatch patterns:\ncategory styles")) << run.out;
}
} // namespace
