// The host program: stands in for the application, loads the library and runs one of its entries.
#include "HostCommand.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
void PrintUsage(std::ostream& out)
{
    std::vector<std::string> calls;
    std::size_t width = 4; // "help"
    for (const auto& command : host::HostCommands::All())
    {
        calls.push_back(command.name + (command.arguments.empty() ? "" : " " + command.arguments));
        width = std::max(width, calls.back().size());
    }
    out << "usage: qxhost COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (std::size_t i = 0; i < calls.size(); ++i)
        out << "  " << calls[i] << std::string(width + 2 - calls[i].size(), ' ')
            << host::HostCommands::All()[i].summary << '\n';
    out << "  help" << std::string(width - 2, ' ') << "this text\n";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h")
    {
        PrintUsage(std::cout);
        return 0;
    }
    for (const auto& command : host::HostCommands::All())
        if (command.name == name)
            return command.run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    std::cerr << "qxhost: unknown command '" << name << "' (try 'qxhost help')\n";
    return 2;
}
