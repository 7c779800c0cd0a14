#include "Shared1/sys_utils/CommandLineArguments.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

TEST(CommandLineArguments, WindowsQuotingRules) {
    struct Case {
        const char *line;
        Strings arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog", {"prog"}},
        {"  prog  a\tb  ", {"prog", "a", "b"}},
        {"\"C:\\Program Files\\hec1.exe\" in.dat", {"C:\\Program Files\\hec1.exe", "in.dat"}},
        {"C:\\models\\tr20.exe \"my file.inp\"", {"C:\\models\\tr20.exe", "my file.inp"}},
        {"p a\\\\b \"c\\\\\" d", {"p", "a\\\\b", "c\\", "d"}},
        {"p \\\"q\\\"", {"p", "\"q\""}},
        {"p \"a \"\"quoted\"\" word\"", {"p", "a \"quoted\" word"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p a\"b c\"d", {"p", "ab cd"}},
        {"p \\\\\\\"x", {"p", "\\\"x"}},
        {"\"pro\"gram arg", {"program", "arg"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zyl::SplitCommandLine(c.line), c.arguments) << c.line;
}

TEST(CommandLineArguments, JoinIsUndoneBySplit) {
    const Strings lists[] = {
        {"prog"},
        {"/opt/my models/hec1", "in file.dat", "", "a\"b", "trail\\", "c:\\dir\\", "x\\\"y"},
        {"p", "\t", "plain"},
    };
    for (const Strings &arguments : lists)
        EXPECT_EQ(zyl::SplitCommandLine(zyl::JoinCommandLine(arguments)), arguments);
    EXPECT_EQ(zyl::JoinCommandLine({"/bin/prog", "a b", "c"}), "/bin/prog \"a b\" c");
}
