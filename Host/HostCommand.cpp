// The host program's commands: each registers itself from its own source file, with its usage.
#include "HostCommand.h"

#include "VelaDevService/StringUtil.h"

#include <algorithm>

namespace host
{
namespace
{
// A function-local static is built on first use, so a command registering during another file's
// static initialisation finds the list ready.
std::vector<HostCommand>& Commands()
{
    static std::vector<HostCommand> commands;
    return commands;
}
} // namespace

void HostCommands::Register(HostCommand command)
{
    auto& commands = Commands();
    // Keeps the list sorted by name. Equal names go after those already there, so Find returns the
    // one registered first. Inserting can move the elements, so pointers from Find do not outlive
    // a later Register.
    commands.insert(std::upper_bound(commands.begin(), commands.end(), command,
                                     [](const HostCommand& a, const HostCommand& b) { return a.name < b.name; }),
                    std::move(command));
}

const std::vector<HostCommand>& HostCommands::All()
{
    return Commands();
}

const HostCommand* HostCommands::Find(const std::string& name)
{
    for (const auto& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

std::string Narrow(const std::wstring& text)
{
    return vela::StringUtil::ToUtf8(text);
}
std::wstring Widen(const std::string& text)
{
    return vela::StringUtil::FromUtf8(text);
}
} // namespace host
