#include "Shared1/logging/CLog.h"
#include "Shared1/logging/DebugLog.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Switches are read once per process, so each case runs in a child process
// of its own; the parent never calls DebugLog.
class DebugLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
        unsetenv("YVD_DEBUG");
        debug = folder.Path() / "JUVL" / "debug";
    }
    void Mark(const std::string &name) {
        fs::create_directories(debug);
        fs::permissions(folder.Path() / "JUVL", fs::perms::owner_all);
        fs::permissions(debug, fs::perms::owner_all);
        folder.Write("JUVL/debug/debug_" + name + ".dbg", "");
    }
    std::set<std::string> LogFiles() const {
        std::set<std::string> names;
        if (fs::exists(debug))
            for (const auto &entry : fs::directory_iterator(debug))
                if (entry.path().extension() == ".txt")
                    names.insert(entry.path().filename().string());
        return names;
    }

    yvd_test::ScratchFolder folder;
    fs::path debug;
};

void TwoLines(const std::string &stdoutPath) {
    if (!stdoutPath.empty() && !std::freopen(stdoutPath.c_str(), "w", stdout))
        std::_Exit(2);
    zyl::DebugLog("x", "5");
    zyl::DebugLog("handle", "0x1");
    std::_Exit(0);
}

void FromTwoThreads() {
    std::thread([] { zyl::DebugLog("thread", "a"); }).join();
    std::thread([] { zyl::DebugLog("thread", "b"); }).join();
    std::_Exit(0);
}

TEST_F(DebugLogTest, WithoutMarkersNothingIsWritten) {
    const fs::path out = folder.Path() / "stdout.txt";
    EXPECT_EXIT(TwoLines(out.string()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(yvd_test::ReadWholeFile(out), "");
    EXPECT_FALSE(fs::exists(debug));
}

TEST_F(DebugLogTest, LogMarkerWritesAFileThatStartsEmpty) {
    Mark("zyl_log");
    folder.Write("JUVL/debug/DebugLog.txt", "from an earlier run\n");
    EXPECT_EXIT(TwoLines(""), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(yvd_test::ReadWholeFile(debug / "DebugLog.txt"), "x = 5\nhandle = 0x1\n");
}

TEST_F(DebugLogTest, DebugMarkerWritesToStandardOutputOnly) {
    Mark("zyl_debug");
    const fs::path out = folder.Path() / "stdout.txt";
    EXPECT_EXIT(TwoLines(out.string()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(yvd_test::ReadWholeFile(out), "x = 5\nhandle = 0x1\n");
    EXPECT_TRUE(LogFiles().empty());
}

TEST_F(DebugLogTest, ThreadFilesSeparateTheThreads) {
    setenv("YVD_DEBUG", "zyl_log, zyl_debug_thread_files", 1);
    EXPECT_EXIT(FromTwoThreads(), ::testing::ExitedWithCode(0), "");
    const std::set<std::string> files = LogFiles();
    ASSERT_EQ(files.size(), 2u);
    std::string all;
    for (const std::string &name : files) {
        EXPECT_EQ(name.rfind("DebugLog_", 0), 0u) << name;
        all += yvd_test::ReadWholeFile(debug / name);
    }
    EXPECT_TRUE(all == "thread = a\nthread = b\n" || all == "thread = b\nthread = a\n") << all;
}

TEST_F(DebugLogTest, MarkersInAFolderOthersCanWriteDoNotCount) {
    Mark("zyl_log");
    fs::permissions(debug, fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(zyl::DebugSwitchIsOn("zyl_log"));
    fs::permissions(debug, fs::perms::others_write, fs::perm_options::remove);
    EXPECT_TRUE(zyl::DebugSwitchIsOn("zyl_log"));
    EXPECT_FALSE(zyl::DebugSwitchIsOn("zyl"));
}

TEST(ApplicationLog, ReplacingTheLogClosesTheOldFile) {
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "yvdlog.txt").string();
    zyl::logging::CLog::SetInstance(new zyl::logging::CLog(path.c_str()));
    std::weak_ptr<zyl::logging::CLog> old = zyl::logging::CLog::Instance();
    ASSERT_TRUE(old.lock()->IsOpen());
    old.lock()->WriteLine("File > Open");
    zyl::logging::CLog::SetInstance(new zyl::logging::CLog(nullptr));
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(zyl::logging::CLog::Instance()->IsOpen());
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "File > Open\n");
    zyl::logging::CLog::SetInstance(nullptr);
}

} // namespace
