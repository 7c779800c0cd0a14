#pragma once
// What a shell command writes to its standard output.
#include <cstdio>
#include <string>

namespace yvd_test {

inline std::string CommandOutput(const std::string &a_command) {
    std::string output;
    if (std::FILE *pipe = popen(a_command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

} // namespace yvd_test
