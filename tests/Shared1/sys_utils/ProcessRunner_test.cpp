#include "Shared1/sys_utils/ProcessRunner.h"

#include "Shared1/sys_utils/CommandLineArguments.h"
#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace {

using namespace zyl::sys_utils;
using namespace std::chrono_literals;

std::vector<std::string> Lines(const std::filesystem::path &a_path) {
    std::ifstream file(a_path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

TEST(ProcessRunner, WaitingGivesTheExitCodeAndArgumentsArriveLiterally) {
    yvd_test::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "model programs";
    std::filesystem::create_directories(folder);
    const std::filesystem::path record = scratch.Path() / "args.txt";
    const auto program =
        yvd_test::FakeProgram(folder, "hec 1").RecordArguments(record).Exit(7).Create();
    const std::vector<std::string> arguments = {"a;b", "$(touch hacked)", "x & y", "say \"hi\""};
    std::vector<std::string> line = {program.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    int exitCode = -5;
    const pid_t pid = RunProcess(zyl::JoinCommandLine(line), scratch.Path().string(), false, false,
                                 &exitCode, kShowDefault);
    EXPECT_GT(pid, 0);
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(Lines(record), arguments);
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "hacked"));
}

TEST(ProcessRunner, AProgramThatDoesNotStartLeavesTheExitCode) {
    int exitCode = 42;
    EXPECT_EQ(RunProcess("/no/such/program", "", false, false, &exitCode, 0), 0);
    EXPECT_EQ(exitCode, 42);
    EXPECT_EQ(LaunchProcess("/no/such/program", false), 0);
}

TEST(ProcessRunner, PollingAChildStartedWithoutWaiting) {
    yvd_test::ScratchFolder scratch;
    const auto program = yvd_test::FakeProgram(scratch.Path(), "short").Sleep(300).Exit(4).Create();
    ProcessSlot slot;
    EXPECT_EQ(PollProcess(nullptr, &slot), -1) << "empty slot";
    ASSERT_GT(RunProcess(program.string(), "", false, true, nullptr, kShowDefault, &slot), 0);
    int exitCode = -1;
    EXPECT_EQ(PollProcess(&exitCode, &slot), 0);
    EXPECT_EQ(exitCode, -1);
    int polled = 0;
    for (int i = 0; i < 500 && (polled = PollProcess(&exitCode, &slot)) == 0; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(polled, 1);
    EXPECT_EQ(exitCode, 4);
    EXPECT_EQ(PollProcess(&exitCode, &slot), -1);
}

TEST(ProcessRunner, KillingEndsTheChildAndEmptiesTheSlot) {
    yvd_test::ScratchFolder scratch;
    const auto program = yvd_test::FakeProgram(scratch.Path(), "sleeper").Sleep(60000).Create();
    EXPECT_FALSE(KillProcess(1, nullptr)) << "nothing in the shared slot";
    ASSERT_GT(RunProcess(program.string(), "", false, true, nullptr, kShowDefault), 0);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(KillProcess(1, nullptr));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(PollProcess(nullptr, nullptr), -1);
}

TEST(ProcessRunner, MinimisingGoesThroughTheFramesHook) {
    yvd_test::ScratchFolder scratch;
    const auto program = yvd_test::FakeProgram(scratch.Path(), "quick").Exit(0).Create();
    int minimised = 0;
    MinimizeMainWindowHook() = [&] { ++minimised; };
    RunProcess(program.string(), "", true, false, nullptr, kShowDefault);
    LaunchProcess(program.string(), true);
    RunProcess(program.string(), "", false, false, nullptr, kShowDefault);
    MinimizeMainWindowHook() = nullptr;
    EXPECT_EQ(minimised, 2);
}

} // namespace
