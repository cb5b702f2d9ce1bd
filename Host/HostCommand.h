// The host program's commands: each registers itself from its own source file.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace host
{
struct HostCommand
{
    std::string name;
    std::string arguments; ///< as shown in the usage text, such as "[CATEGORY]"
    std::string summary;
    /// Runs with the arguments after the command's name; returns the exit code.
    std::function<int(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)> run;
};

class HostCommands
{
public:
    static void Register(HostCommand command);
    /// In order of name.
    static const std::vector<HostCommand>& All();
};

struct HostCommandRegistrar
{
    explicit HostCommandRegistrar(HostCommand command) { HostCommands::Register(std::move(command)); }
};

/// A wide text as UTF-8 for the terminal.
std::string Narrow(const std::wstring& text);
std::wstring Widen(const std::string& text);
} // namespace host
