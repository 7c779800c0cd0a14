#include "Shared1/sys_utils/CommandLineArguments.h"

namespace zyl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::vector<std::string> SplitCommandLine(const std::string &commandLine) {
    std::vector<std::string> arguments;
    const std::size_t n = commandLine.size();
    std::size_t i = 0;
    while (i < n && IsBlank(commandLine[i]))
        ++i;
    if (i == n)
        return arguments;

    // The program name: no backslash rules, quotes only group.
    std::string program;
    bool quoted = false;
    for (; i < n; ++i) {
        const char c = commandLine[i];
        if (c == '"')
            quoted = !quoted;
        else if (IsBlank(c) && !quoted)
            break;
        else
            program.push_back(c);
    }
    arguments.push_back(program);

    for (;;) {
        while (i < n && IsBlank(commandLine[i]))
            ++i;
        if (i == n)
            return arguments;
        std::string argument;
        quoted = false;
        while (i < n && (quoted || !IsBlank(commandLine[i]))) {
            const char c = commandLine[i];
            if (c == '\\') {
                std::size_t slashes = 0;
                while (i < n && commandLine[i] == '\\') {
                    ++slashes;
                    ++i;
                }
                if (i < n && commandLine[i] == '"') {
                    argument.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        argument.push_back('"');
                        ++i;
                    }
                } else {
                    argument.append(slashes, '\\');
                }
                continue;
            }
            if (c == '"') {
                if (quoted && i + 1 < n && commandLine[i + 1] == '"') {
                    argument.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            argument.push_back(c);
            ++i;
        }
        arguments.push_back(argument);
    }
}

std::string JoinCommandLine(const std::vector<std::string> &arguments) {
    std::string commandLine;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string &argument = arguments[k];
        if (k > 0)
            commandLine.push_back(' ');
        const bool needsQuotes =
            argument.empty() || argument.find_first_of(" \t\"") != std::string::npos;
        if (k == 0) {
            // A program name cannot hold a quote; it is quoted whole when needed.
            if (needsQuotes)
                commandLine += '"' + argument + '"';
            else
                commandLine += argument;
            continue;
        }
        if (!needsQuotes) {
            commandLine += argument;
            continue;
        }
        commandLine.push_back('"');
        std::size_t slashes = 0;
        for (char c : argument) {
            if (c == '\\') {
                ++slashes;
                continue;
            }
            if (c == '"') {
                commandLine.append(2 * slashes + 1, '\\');
            } else {
                commandLine.append(slashes, '\\');
            }
            slashes = 0;
            commandLine.push_back(c);
        }
        commandLine.append(2 * slashes, '\\');
        commandLine.push_back('"');
    }
    return commandLine;
}

} // namespace zyl
