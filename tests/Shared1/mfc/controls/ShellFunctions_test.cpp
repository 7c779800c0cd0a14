#include "Shared1/mfc/controls/ShellFunctions.h"

#include "Shared1/mfc/controls/Clipboard.h"
#include "Shared1/mfc/controls/RecentFileListZyl.h"
#include "Shared1/util/callback.h"
#include "fakes/FakeProgram.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(SplitPathToFront, PartsKeepTheirBackslashesAndGoInFront) {
    struct Case {
        const char *text;
        std::deque<std::string> expected;
    };
    for (const Case &c : {Case{"a\\b\\c", {"a", "\\b", "\\c", "x"}}, Case{"abc", {"abc", "x"}},
                          Case{"", {"", "x"}}, Case{"\\lead", {"", "\\lead", "x"}}}) {
        std::deque<std::string> parts{"x"};
        zyl::SplitPathToFront(parts, c.text);
        EXPECT_EQ(parts, c.expected) << c.text;
    }
}

TEST(ShowInExplorer, OpensTheFolderOfAFileInTheFileBrowser) {
    yvd_test::ScratchFolder folder;
    const auto record = folder.Path() / "arguments.txt";
    const auto browser =
        yvd_test::FakeProgram(folder.Path(), "browser").RecordArguments(record).Create();
    const std::string saved = zyl::FileBrowserProgram();
    zyl::FileBrowserProgram() = browser.string();
    const std::string file = folder.Path().string() + "/model.tin";
    EXPECT_EQ(zyl::ShowInExplorer(file), 0);
    zyl::FileBrowserProgram() = saved;
    for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(yvd_test::ReadWholeFile(record), folder.Path().string() + "/\n");
}

TEST(Clipboard, TextGoesBothWays) {
    zyl::CopyTextToClipboard("Basin 1\t2.5");
    std::string text;
    ASSERT_TRUE(zyl::ReadClipboardText(nullptr, text));
    EXPECT_EQ(text, "Basin 1\t2.5");
}

TEST(CallExit, InstalledFunctionTakesTheCodes) {
    static std::vector<int> codes;
    const zyl::ExitFunction previous = zyl::CallExit(0, [](int code) { codes.push_back(code); });
    zyl::CallExit(7);
    zyl::CallExit(9);
    zyl::CallExit(0, previous);
    EXPECT_EQ(codes, (std::vector<int>{7, 9}));
}

TEST(RecentFileListZyl, KeepsTheDisplayCountNewestFirstInTheProfile) {
    yvd_test::ScratchProfile profile;
    yvd_test::ScratchFolder folder;
    zyl::CRecentFileListZyl list;
    for (const char *name : {"1.gpr", "2.gpr", "3.gpr", "4.gpr", "5.gpr", "6.gpr", "3.gpr"})
        list.Add(folder.Write(name, "x").string());
    list.WriteList();
    const std::string base = folder.Path().string() + "/";
    EXPECT_EQ(list.Collect(),
              (std::vector<std::string>{base + "3.gpr", base + "6.gpr", base + "5.gpr",
                                        base + "4.gpr", base + "2.gpr"}));
    EXPECT_EQ(profile.String("Recent", "File1"), base + "3.gpr");
    EXPECT_EQ(profile.String("Recent", "File6"), "");

    std::filesystem::remove(base + "6.gpr");
    std::filesystem::remove(base + "5.gpr");
    zyl::CRecentFileListZyl reread;
    reread.ReadList();
    EXPECT_EQ(reread.RemoveMissing(), 3);
    EXPECT_EQ(reread.Collect(),
              (std::vector<std::string>{base + "3.gpr", base + "4.gpr", base + "2.gpr"}));
}

} // namespace
