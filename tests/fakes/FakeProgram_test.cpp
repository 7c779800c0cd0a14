#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

struct RunResult {
    std::string output;
    int exitCode = -1;
};

RunResult RunCommand(const std::string &command) {
    RunResult result;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(FakeProgram, RunsItsStepsInOrderAndExitsWithTheGivenCode) {
    yvd_test::ScratchFolder scratch;
    const auto written = scratch.Path() / "out" / "result.txt";
    std::filesystem::create_directories(written.parent_path());
    const auto arguments = scratch.Path() / "arguments.txt";
    const std::string bytes("first\r\nsecond\0third\xB0", 20);

    const auto program = yvd_test::FakeProgram(scratch.Path(), "model.exe")
                             .Print("line one\n")
                             .PrintError("a warning\n")
                             .WriteFile(written, bytes)
                             .RecordArguments(arguments)
                             .Print("line two\n")
                             .Exit(7)
                             .Print("never printed\n")
                             .Create();

    const RunResult run =
        RunCommand("'" + program.string() + "' input.dat 'with blank' 2>/dev/null");
    EXPECT_EQ(run.output, "line one\nline two\n");
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_EQ(yvd_test::ReadWholeFile(written), bytes);
    EXPECT_EQ(yvd_test::ReadWholeFile(arguments), "input.dat\nwith blank\n");
}

TEST(FakeProgram, StandardErrorAndSleepAndDefaultExitCode) {
    yvd_test::ScratchFolder scratch;
    const auto program =
        yvd_test::FakeProgram(scratch.Path(), "slow").Sleep(50).PrintError("to stderr\n").Create();
    const RunResult run = RunCommand("'" + program.string() + "' 2>&1 1>/dev/null");
    EXPECT_EQ(run.output, "to stderr\n");
    EXPECT_EQ(run.exitCode, 0);
}

} // namespace
