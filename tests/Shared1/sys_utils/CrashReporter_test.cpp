#include "Shared1/sys_utils/CrashReporter.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(CrashReporter, AnAbortingProcessLeavesAReportAndStillDiesOfItsSignal) {
    yvd_test::ScratchFolder folder;
    const std::string reports = folder.Path().string() + "/reports/";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!zyl::sys_utils::InstallCrashReporter(reports, "YVD test\nBuilt: 2026-01-02,03:04:05"))
            _exit(3);
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);

    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(reports))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string report = yvd_test::ReadWholeFile(files.front());
    EXPECT_EQ(report.rfind("YVD test\nBuilt: 2026-01-02,03:04:05\nSignal: 6\nBacktrace:\n", 0), 0u)
        << report;
    EXPECT_GT(report.size(), 60u);
}

TEST(CrashReporter, BuildTextHasDateAndTimeFields) {
    EXPECT_TRUE(std::regex_match(CrashReportBuildText(),
                                 std::regex(R"(Built: \d{4}-\d{2}-\d{2},\d{2}:\d{2}:\d{2})")));
}

} // namespace
