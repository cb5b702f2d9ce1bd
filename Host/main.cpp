// The host program: stands in for the application, loads the library and runs one of its entries.
#include "HostCommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return host::RunHost(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
