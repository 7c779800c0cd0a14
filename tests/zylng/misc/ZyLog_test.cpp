#include "zylng/misc/ZyLog.h"

#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using yvd_test::KernelLogLines;
using zyl::ZyLog;
namespace sev = ZY_SEVERITY;

namespace {

struct Report {
    std::string message;
    std::string otherErrors;
    int severity = -1;
};

// Installs a recording report function for one test.
class RecordedReports {
  public:
    RecordedReports() {
        ZyLog::Instance().ClearErrors();
        ZyLog::Instance().SetReportFunction(
            [this](const std::string &m, const std::string &o, sev::severity_level_enum s) {
                reports.push_back({m, o, s});
            });
    }
    ~RecordedReports() { ZyLog::Instance().SetReportFunction({}); }
    std::vector<Report> reports;
};

void LogFromNestedScopes(int depth) {
    if (depth == 0) {
        ZY_LOG(sev::debug, "deep");
        return;
    }
    zyl::ZyLogScope scope(__PRETTY_FUNCTION__, "nested.cpp", depth);
    LogFromNestedScopes(depth - 1);
}

// "2026-12-17 06:50:00"
bool IsTimeStamp(const std::string &text) {
    const std::string pattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i]))
                              : text[i] != pattern[i])
            return false;
    return true;
}

// Splits "[a][b][c]: message" into a, b, c and the message.
std::vector<std::string> LineParts(const std::string &line) {
    std::vector<std::string> parts;
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        if (at >= line.size() || line[at] != '[')
            return {};
        const size_t end = line.find(']', at);
        if (end == std::string::npos)
            return {};
        parts.push_back(line.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    if (line.compare(at, 2, ": ") != 0)
        return {};
    parts.push_back(line.substr(at + 2));
    return parts;
}

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(ZyLog, FirstLineOfTheFileIsStartLog) {
    ZY_LOG(sev::debug, "something");
    std::istringstream file(yvd_test::ReadWholeFile(KernelLogLines::LogPath()));
    std::string first;
    std::getline(file, first);
    const std::vector<std::string> parts = LineParts(first);
    ASSERT_EQ(parts.size(), 4u) << first;
    EXPECT_EQ(parts[0], "        debug");
    EXPECT_NE(parts[2].find("ZyLog.cpp:"), std::string::npos) << first;
    EXPECT_EQ(parts[3], "Start Log");
    // Later calls add no second start line.
    const KernelLogLines mark;
    ZY_LOG(sev::debug, "again");
    EXPECT_EQ(mark.Messages(), std::vector<std::string>{"again"});
}

TEST(ZyLog, OnlyItsOwnerMayReadTheFile) {
    ZY_LOG(sev::debug, "something private");
    struct stat status {};
    ASSERT_EQ(::stat(KernelLogLines::LogPath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(ZyLog, LineLayoutCarriesSeverityTimeProcessAndScope) {
    const KernelLogLines mark;
    const int line = __LINE__ + 1;
    ZY_LOG(sev::debug, "a note");
    ZyLog::Instance().Log(sev::stackable, "no scope");
    ZyLog::Instance().ClearErrors();

    const std::vector<std::string> lines = mark.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string process = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    const std::vector<std::string> first = LineParts(lines[0]);
    ASSERT_EQ(first.size(), 4u) << lines[0];
    EXPECT_EQ(first[0], "        debug");
    EXPECT_TRUE(IsTimeStamp(first[1])) << lines[0];
    EXPECT_EQ(first[2].rfind(process + ":", 0), 0u) << lines[0];
    EXPECT_TRUE(EndsWith(first[2], "ZyLog_test.cpp:" + std::to_string(line))) << lines[0];
    EXPECT_EQ(first[3], "a note");
    const std::vector<std::string> second = LineParts(lines[1]);
    ASSERT_EQ(second.size(), 4u) << lines[1];
    EXPECT_EQ(second[0], "    stackable");
    EXPECT_TRUE(IsTimeStamp(second[1])) << lines[1];
    EXPECT_EQ(second[2], process + ":");
    EXPECT_EQ(second[3], "no scope");
}

TEST(ZyLog, PrintedSeveritiesAreRightAlignedInThirteen) {
    RecordedReports recorded;
    const KernelLogLines mark;
    for (int s = 0; s <= 4; ++s)
        ZyLog::Instance().Log(static_cast<sev::severity_level_enum>(s), "m");
    const std::vector<std::string> lines = mark.Lines();
    ASSERT_EQ(lines.size(), 5u);
    const char *printed[] = {"[        debug]", "[    stackable]", "[     gui_stop]",
                             "[gui_attention]", "[     gui_info]"};
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(lines[s].substr(0, 15), printed[s]);
}

TEST(ZyLog, ScopeTextShowsTheFourInnermostScopes) {
    const KernelLogLines mark;
    LogFromNestedScopes(2);
    LogFromNestedScopes(5);
    const std::vector<std::string> lines = mark.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(":nested.cpp:2->nested.cpp:1->"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(":...nested.cpp:3->nested.cpp:2->nested.cpp:1->"), std::string::npos)
        << lines[1];
}

TEST(ZyLog, UserMessageReceivesTheStackedErrorsAndEmptiesThem) {
    RecordedReports recorded;
    ZyLog::Instance().Log(sev::stackable, "first problem");
    EXPECT_EQ(ZyLog::Instance().ErrCount(), 1);
    ZyLog::Instance().Log(sev::debug, "a debug note");
    EXPECT_EQ(ZyLog::Instance().ErrCount(), 1);
    ZyLog::Instance().Log(sev::gui_info, "tell the user");

    ASSERT_EQ(recorded.reports.size(), 1u);
    EXPECT_EQ(recorded.reports[0].message, "tell the user");
    EXPECT_EQ(recorded.reports[0].otherErrors, "Other errors encountered:\n---first problem\n\n");
    EXPECT_EQ(recorded.reports[0].severity, 4);
    EXPECT_EQ(ZyLog::Instance().ErrCount(), 0);

    ZyLog::Instance().Log(sev::gui_attention, "again");
    ASSERT_EQ(recorded.reports.size(), 2u);
    EXPECT_EQ(recorded.reports[1].otherErrors, "");
    EXPECT_EQ(recorded.reports[1].severity, 3);
}

TEST(ZyLog, UserMessageWithoutReportFunctionGoesToStandardError) {
    ZyLog::Instance().SetReportFunction({});
    ZyLog::Instance().Log(sev::stackable, "stacked");
    testing::internal::CaptureStderr();
    ZyLog::Instance().Log(sev::gui_stop, "stop here");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "stop here");
    EXPECT_EQ(ZyLog::Instance().ErrCount(), 0);
}

TEST(ZyLog, ReportOtherErrorsWritesOnceThenNothing) {
    ZyLog::Instance().ClearErrors();
    std::ostringstream none;
    ZyLog::Instance().ReportOtherErrors(none);
    EXPECT_EQ(none.str(), "");

    ZyLog::Instance().Log(sev::stackable, "ends with its own line end\n");
    ZyLog::Instance().Log(sev::stackable, "second");
    std::ostringstream first, second;
    ZyLog::Instance().ReportOtherErrors(first);
    ZyLog::Instance().ReportOtherErrors(second);
    EXPECT_EQ(first.str(),
              "Other errors encountered:\n---ends with its own line end\n\n\n---second\n\n");
    EXPECT_EQ(second.str(), "");
}

TEST(ZyLog, UnknownSeverityWritesAndStacksNothing) {
    ZyLog::Instance().ClearErrors();
    const KernelLogLines mark;
    ZyLog::Instance().Log(static_cast<sev::severity_level_enum>(5), "odd");
    ZyLog::Instance().Log(static_cast<sev::severity_level_enum>(-1), "odd");
    EXPECT_TRUE(mark.Lines().empty());
    EXPECT_EQ(ZyLog::Instance().ErrCount(), 0);
}

TEST(ZyLog, ThreadsLogWholeLinesAndStackEveryError) {
    ZyLog::Instance().ClearErrors();
    const KernelLogLines mark;
    constexpr int threads = 4, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                ZY_LOG(sev::stackable,
                       "thread " + std::to_string(t) + " item " + std::to_string(i));
        });
    for (std::thread &worker : workers)
        worker.join();

    EXPECT_EQ(ZyLog::Instance().ErrCount(), threads * perThread);
    const std::vector<std::string> messages = mark.Messages();
    ASSERT_EQ(messages.size(), size_t(threads * perThread));
    for (const std::string &message : messages)
        EXPECT_EQ(message.rfind("thread ", 0), 0u) << message;
    // Every line is whole: each thread's items appear once each, in order.
    for (int t = 0; t < threads; ++t) {
        int next = 0;
        for (const std::string &message : messages)
            if (message.rfind("thread " + std::to_string(t) + " ", 0) == 0) {
                EXPECT_EQ(message,
                          "thread " + std::to_string(t) + " item " + std::to_string(next++));
            }
        EXPECT_EQ(next, perThread);
    }
    ZyLog::Instance().ClearErrors();
}
