// A command-line text split into arguments by the Windows rules, joined
// again (which must give the same arguments back) and parsed as the
// program's own command line.
#include "FuzzTarget.h"

#include "Shared1/sys_utils/CommandLineArguments.h"
#include "source/Main/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(yvd_fuzz::Text(data, size));
    const std::vector<std::string> arguments = zyl::SplitCommandLine(text);
    if (arguments.size() > size)
        yvd_fuzz::Fail("more arguments than characters");
    if (zyl::SplitCommandLine(zyl::JoinCommandLine(arguments)) != arguments)
        yvd_fuzz::Fail("the joined arguments split otherwise");
    for (const std::string &argument : arguments) {
        cmdLineOptionCode(argument);
        cmdLineModuleNumber(argument);
    }
    frameCommandLineRequests() = CommandLineRequests();
    frameParseCommandLine(arguments);
    return 0;
}
