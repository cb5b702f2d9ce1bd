// The host program's command line: help, version, and each command's arguments checked against its usage.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace host
{
/// Runs the command line after the program's name; returns the exit status: 0 done, 1 failed, 2 usage error
/// (the usage is then printed on err).
int RunHost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
} // namespace host
