// The host program's commands: each registers itself from its own source file, with its usage.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace host
{
/// An option a command accepts, such as "--save-as PATH".
struct HostOption
{
    std::string name;  ///< with its dashes, such as "--save-as"
    std::string value; ///< the value's name in the usage text, such as "PATH"; empty for a switch
    std::string summary;
};

/// What a command is given: its positional arguments, and the options it declared that were given.
struct HostArguments : std::vector<std::string>
{
    std::map<std::string, std::string> options; ///< by name; a switch has an empty value

    bool Has(const std::string& option) const { return options.count(option) != 0; }
};

struct HostCommand
{
    using Run = std::function<int(const HostArguments& arguments, std::ostream& out, std::ostream& err)>;

    HostCommand(std::string name, std::string arguments, std::string summary, Run run,
                std::vector<HostOption> options = {})
        : name(std::move(name)), arguments(std::move(arguments)), summary(std::move(summary)), run(std::move(run)),
          options(std::move(options))
    {
    }

    std::string name;
    /// The positional arguments as shown in the usage text, such as "PATH [VERSION [IDENTIFIER]]". It also
    /// gives the counts the command accepts: the words outside brackets are needed, a word ending in "..."
    /// may repeat.
    std::string arguments;
    std::string summary;
    /// Runs with arguments of an accepted count and declared options only; returns the exit status.
    Run run;
    std::vector<HostOption> options;
};

class HostCommands
{
public:
    static void Register(HostCommand command);
    /// In order of name.
    static const std::vector<HostCommand>& All();
    /// The command of that name, or null.
    static const HostCommand* Find(const std::string& name);
};

struct HostCommandRegistrar
{
    explicit HostCommandRegistrar(HostCommand command) { HostCommands::Register(std::move(command)); }
};

/// The exit statuses of the host program.
struct HostStatus
{
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int UsageError = 2;
};

/// A wide text as UTF-8 for the terminal.
std::string Narrow(const std::wstring& text);
std::wstring Widen(const std::string& text);
} // namespace host
