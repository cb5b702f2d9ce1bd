// The host program's command line: help, version, and each command's arguments checked against its usage.
#include "HostCommandLine.h"

#include "HostCommand.h"

#include <algorithm>
#include <limits>
#include <sstream>

#ifndef QX_HOST_VERSION
// Turns the words after the program's name into a run of one registered command and an exit
// status. RunHost answers help and --version itself, refuses any other leading option, and looks
// the command up in HostCommands. RunCommand then splits options from positional arguments and
// checks the number of positional ones against the command's own usage text, so that text is both
// shown to the user and enforced. Help that was asked for goes to out with status 0; a usage error
// goes to err, with the usage below it, and gives status 2.
#define QX_HOST_VERSION "unknown"
#endif

namespace host
{
namespace
{
constexpr std::size_t LineWidth = 120;
constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

struct ArgumentCounts
{
    std::size_t least = 0;
    std::size_t most = 0;
};

// The counts a usage text such as "PATH [VERSION [IDENTIFIER]]" or "[CATEGORY...]" accepts.
ArgumentCounts CountsOf(const std::string& usage)
{
    // For "PATH [VERSION [IDENTIFIER]]", PATH ends at depth 0 and gives least 1 and most 1;
    // VERSION at depth 1 and IDENTIFIER at depth 2 raise only most, so 1 to 3 arguments are
    // accepted. An empty text gives 0 and 0.
    ArgumentCounts counts;
    int depth = 0;
    std::string word;
    const auto endWord = [&]
    {
        if (word.empty())
            return;
        const bool repeats = word.size() > 3 && word.compare(word.size() - 3, 3, "...") == 0;
        counts.least += depth == 0 ? 1 : 0;
        // Once unlimited, most stays so: adding 1 to the largest size_t would wrap to 0 and refuse
        // every argument.
        counts.most = repeats || counts.most == Unlimited ? Unlimited : counts.most + 1;
        word.clear();
    };
    for (const char c : usage)
    {
        if (c == '[' || c == ']' || c == ' ')
        {
            // The word has to be closed before the depth changes: in "[CATEGORY...]" it ends at
            // ']' while the depth is still 1, which keeps it optional.
            endWord();
            depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        }
        else
            word.push_back(c);
    }
    endWord();
    return counts;
}

bool IsHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h";
}

// Prints text from the current column, wrapped at LineWidth with later lines indented.
void PrintWrapped(std::ostream& out, const std::string& text, std::size_t column, std::size_t indent)
{
    std::istringstream words(text);
    std::string word;
    bool first = true;
    while (words >> word)
    {
        // The 1 is the space before the word: at column 110 a word of 9 bytes just fills the 120,
        // one of 10 moves to the next line. The first word is never moved, and a word longer than
        // a line is not split.
        if (!first && column + 1 + word.size() > LineWidth)
        {
            out << '\n' << std::string(indent, ' ');
            column = indent;
        }
        else if (!first)
        {
            out << ' ';
            ++column;
        }
        out << word;
        column += word.size();
        first = false;
    }
    out << '\n';
}

std::string CallOf(const HostCommand& command)
{
    std::string call = command.arguments.empty() ? command.name : command.name + " " + command.arguments;
    for (const auto& option : command.options)
        call += " [" + option.name + (option.value.empty() ? "" : " " + option.value) + "]";
    return call;
}

void PrintRows(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    for (const auto& [call, summary] : rows)
    {
        // With a longest call of 10 characters, "open" takes 2 + 4 + 8, so its summary starts at
        // column 14, the width + 4 passed on as column and indent.
        out << "  " << call << std::string(width + 2 - call.size(), ' ');
        PrintWrapped(out, summary, width + 4, width + 4);
    }
}

void PrintUsage(std::ostream& out)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& command : HostCommands::All())
        rows.emplace_back(CallOf(command), command.summary);
    // RunHost handles help before any lookup, so its row is added here by hand.
    rows.emplace_back("help [COMMAND]", "this text, or the usage of one command");
    out << "usage: qxhost COMMAND [ARGUMENTS]\n"
           "       qxhost --help | --version\n\n"
           "commands:\n";
    PrintRows(out, rows);
    out << "\nexit status: 0 done, 1 failed, 2 usage error\n";
}

void PrintCommandUsage(const HostCommand& command, std::ostream& out)
{
    out << "usage: qxhost " << CallOf(command) << "\n\n";
    PrintWrapped(out, command.summary, 0, 0);
    if (command.options.empty())
        return;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& option : command.options)
        rows.emplace_back(option.name + (option.value.empty() ? "" : " " + option.value), option.summary);
    out << "\noptions:\n";
    PrintRows(out, rows);
}

int PrintUsageError(const std::string& problem, std::ostream& err)
{
    err << "qxhost: " << problem << "\n\n";
    PrintUsage(err);
    return HostStatus::UsageError;
}

int PrintCommandUsageError(const HostCommand& command, const std::string& problem, std::ostream& err)
{
    err << "qxhost " << command.name << ": " << problem << "\n\n";
    PrintCommandUsage(command, err);
    return HostStatus::UsageError;
}

const HostOption* FindOption(const HostCommand& command, const std::string& name)
{
    for (const auto& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Splits the command's arguments into positional ones and declared options; an argument that starts with
// '-' is always an option, so that a mistyped option is never taken for a file name.
int RunCommand(const HostCommand& command, const std::vector<std::string>& given, std::ostream& out, std::ostream& err)
{
    HostArguments arguments;
    for (std::size_t i = 0; i < given.size(); ++i)
    {
        const std::string& argument = given[i];
        // Help wins over mistakes further right, and the command is not run. Directly after an
        // option that needs a value, though, it is taken as that value and refused below.
        if (IsHelp(argument))
        {
            PrintCommandUsage(command, out);
            return HostStatus::Done;
        }
        if (argument.empty() || argument[0] != '-')
        {
            arguments.push_back(argument);
            continue;
        }
        const auto equals = argument.find('=');
        // Without '=' the position is npos and substr takes the whole argument; "--save-as=OUT"
        // gives "--save-as".
        const std::string name = argument.substr(0, equals);
        const HostOption* option = FindOption(command, name);
        if (!option)
            return PrintCommandUsageError(command, "unknown option '" + name + "'", err);
        if (option->value.empty())
        {
            if (equals != std::string::npos)
                return PrintCommandUsageError(command, "option '" + name + "' takes no value", err);
            // The subscript alone creates the entry with an empty value, which is enough for Has
            // to find it.
            arguments.options[name];
            continue;
        }
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < given.size())
            value = given[++i];
        // A missing value, an empty one ("--save-as=") and one that starts with '-' are all
        // refused, so an option is not swallowed as the value of the one before it.
        if (value.empty() || value[0] == '-')
            return PrintCommandUsageError(command, "option '" + name + "' needs " + option->value, err);
        // An option given twice keeps its last value.
        arguments.options[name] = value;
    }
    const ArgumentCounts counts = CountsOf(command.arguments);
    if (arguments.size() < counts.least || arguments.size() > counts.most)
    {
        const std::string expected = command.arguments.empty() ? "no arguments" : command.arguments;
        return PrintCommandUsageError(
            command, "expects " + expected + ", got " + std::to_string(arguments.size()) + " argument(s)", err);
    }
    return command.run(arguments, out, err);
}
} // namespace

int RunHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty())
        return PrintUsageError("no command given", err);
    const std::string& first = arguments[0];
    if (first == "help" || IsHelp(first))
    {
        if (arguments.size() == 1)
        {
            PrintUsage(out);
            return HostStatus::Done;
        }
        // Null stands both for a wrong number of words and for a name not found; the message below
        // tells them apart by the size.
        const HostCommand* command = arguments.size() == 2 ? HostCommands::Find(arguments[1]) : nullptr;
        if (!command)
            return PrintUsageError(
                arguments.size() == 2 ? "unknown command '" + arguments[1] + "'" : "help takes one COMMAND", err);
        PrintCommandUsage(*command, out);
        return HostStatus::Done;
    }
    if (first == "--version")
    {
        if (arguments.size() != 1)
            return PrintUsageError("--version takes no arguments", err);
        out << "qxhost " << QX_HOST_VERSION << '\n';
        return HostStatus::Done;
    }
    if (!first.empty() && first[0] == '-')
        return PrintUsageError("unknown option '" + first + "'", err);
    const HostCommand* command = HostCommands::Find(first);
    if (!command)
        return PrintUsageError("unknown command '" + first + "'", err);
    return RunCommand(*command, std::vector<std::string>(arguments.begin() + 1, arguments.end()), out, err);
}
} // namespace host
