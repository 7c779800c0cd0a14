#include "shared/general/gen_messages.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "zylng/misc/TestSwitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every screen-side call the reports make, in order.
class RecordingScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        gnMessageHooks &hooks = gnGetMessageHooks();
        hooks.beep = [this] { calls.push_back("beep"); };
        hooks.flushDrawing = [this] { calls.push_back("flush"); };
        hooks.showMessage = [this](int kind, const std::string &text) {
            calls.push_back("message " + std::to_string(kind) + ": " + text);
        };
        hooks.showText = [this](const std::string &text, const std::string &caption,
                                const std::string &heading) {
            calls.push_back("text [" + caption + "] [" + heading + "] " + text);
        };
        zyl::ErrorStack::Instance().Clear();
    }
    void TearDown() override {
        gnGetMessageHooks() = gnMessageHooks();
        zyl::EGraphicsWindowRefreshPauser::Hooks() = zyl::GraphicsRefreshHooks();
    }

    std::vector<std::string> calls;
};

} // namespace

TEST_F(RecordingScreen, OutOfMemoryBeepsTwiceThenNamesTheRoutine) {
    gnReportOutOfMemory("daReadMapData");
    const std::vector<std::string> expected = {
        "beep", "flush", "beep", "flush",
        "message 3: This machine does not have enough memory to continue this operation.  "
        "Save your data and exit. (daReadMapData)"};
    EXPECT_EQ(calls, expected);
}

TEST_F(RecordingScreen, CannotOpenFileNamesOnlyTheFileName) {
    for (const char *path :
         {"C:\\data\\models\\basin.yvp", "/home/user/models/basin.yvp", "models/x\\basin.yvp"}) {
        calls.clear();
        gnReportCannotOpenFileChars(path);
        ASSERT_EQ(calls.size(), 1u) << path;
        EXPECT_EQ(calls[0], "message 3: ERROR:  Could not open file: 'basin.yvp'") << path;
    }
}

TEST_F(RecordingScreen, ShowTextGivesEveryLineEndAsCrLf) {
    EXPECT_TRUE(gnShowText("one\ntwo\r\nthree\n", "About YVD", "About YVD"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "text [About YVD] [About YVD] one\r\ntwo\r\nthree\r\n");
}

TEST_F(RecordingScreen, SilentModeShowsNoText) {
    zyl::GetTestSwitches().suppressMessages = true;
    gnShowText("About", "About YVD", "");
    zyl::GetTestSwitches().suppressMessages = false;
    EXPECT_TRUE(calls.empty());
}

TEST_F(RecordingScreen, ErrorListShowsAndEmptiesTheStack) {
    EXPECT_FALSE(gnShowErrorList(true));
    EXPECT_TRUE(calls.empty());

    zyl::ErrorStack &stack = zyl::ErrorStack::Instance();
    for (const char *text : {"first", "second", "third"})
        stack.AddError(text);
    EXPECT_TRUE(gnShowErrorList(false));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(stack.Empty());

    EXPECT_TRUE(gnShowErrorList(true));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "text [Errors] [The following errors were encountered:] "
                        "first\r\nsecond\r\nthird\r\n");
    EXPECT_TRUE(stack.Empty());
}

TEST_F(RecordingScreen, ErrorListHoldsRedrawsWhileShown) {
    zyl::GraphicsRefreshHooks &window = zyl::EGraphicsWindowRefreshPauser::Hooks();
    window.setPaused = [this](bool paused) { calls.push_back(paused ? "pause" : "resume"); };
    window.takeQueuedRefreshes = [this] {
        calls.push_back("take");
        return true;
    };
    window.postRefresh = [this] { calls.push_back("redraw"); };
    zyl::ErrorStack::Instance().AddError("e");

    EXPECT_TRUE(gnShowErrorList(true));
    const std::vector<std::string> expected = {
        "pause", "take", "text [Errors] [The following errors were encountered:] e\r\n", "resume",
        "redraw"};
    EXPECT_EQ(calls, expected);
}

TEST_F(RecordingScreen, ReportsWithoutScreenServicesShowNothing) {
    gnGetMessageHooks() = gnMessageHooks();
    gnReportOutOfMemory(nullptr);
    gnReportCannotOpenFileChars(nullptr);
    EXPECT_TRUE(gnShowText(nullptr, nullptr, nullptr));
    EXPECT_TRUE(calls.empty());
}
