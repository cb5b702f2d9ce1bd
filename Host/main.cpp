// The host program: stands in for the application, loads the library and runs one of its entries.
#include "HostCommand.h"

#include <iostream>

namespace
{
void PrintUsage(std::ostream& out)
{
    out << "usage: qxhost COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto& command : host::HostCommands::All())
    {
        const std::string call = command.name + (command.arguments.empty() ? "" : " " + command.arguments);
        out << "  " << call << std::string(call.size() < 28 ? 28 - call.size() : 1, ' ') << command.summary << '\n';
    }
    out << "  help                        this text\n";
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
