#include "shared/mfc/AppServices.h"

#include "shared/mfc/FrameMessages.h"
#include "support/CapturedMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the messages a frame would have been sent; refuses menu 7.
class RecordingFrame {
  public:
    RecordingFrame() {
        FrameMessageHook() = [this](int message, std::intptr_t wParam, std::intptr_t) {
            sent.push_back({message, wParam});
            return message == frame_messages::kLoadModuleMenu && wParam == 7 ? 1 : 0;
        };
    }
    ~RecordingFrame() { FrameMessageHook() = nullptr; }
    std::vector<std::pair<int, std::intptr_t>> sent;
};

TEST(AppServices, ModuleMenuIsLoadedOnlyWhenItChangesOrIsForced) {
    EXPECT_EQ(appLoadMainMenu(3, false), 0) << "no frame: nothing to refuse";
    RecordingFrame frame;
    EXPECT_EQ(appLoadMainMenu(2, false), 0);
    EXPECT_EQ(appLoadMainMenu(2, false), 0);
    EXPECT_EQ(appLoadMainMenu(2, true), 0);
    EXPECT_EQ(appLoadMainMenu(7, false), 1);
    EXPECT_EQ(appGetMainMenuNumber(), 2) << "a refused menu keeps the last number";
    const std::vector<std::pair<int, std::intptr_t>> expected{{1130, 2}, {1130, 2}, {1130, 7}};
    EXPECT_EQ(frame.sent, expected);
}

TEST(AppServices, RecentFileIsAddedAfterThePlaceholderIsEnsured) {
    RecordingFrame frame;
    appAddRecentFile("/data/a.yvd");
    ASSERT_EQ(frame.sent.size(), 2u);
    EXPECT_EQ(frame.sent[0].first, frame_messages::kEnsureRecentPlaceholder);
    EXPECT_EQ(frame.sent[1].first, frame_messages::kAddRecentFile);
}

TEST(AppServices, ReplaceTextChangesOnlyTheFirstOccurrence) {
    std::string text = "a-b-c";
    appReplaceText(text, "-", "+");
    EXPECT_EQ(text, "a+b-c");
    appReplaceText(text, "x", "y");
    EXPECT_EQ(text, "a+b-c");
}

} // namespace

namespace {
TEST(AppServices, ViewImageWithoutACanvasBeepsAndWritesNothing) {
    yvd_test::CapturedMessages messages;
    EXPECT_FALSE(appSaveViewImage(nullptr, "view.png", 1.0, false, 4, 100, 0, 0));
    EXPECT_FALSE(appSaveViewImage(nullptr, "", 1.0, false, 0, 100, 0, 0));
    EXPECT_EQ(messages.beeps, 0);
    EXPECT_FALSE(appSaveViewImage(nullptr, "view.png", 1.0, false, 0, 100, 0, 0));
    EXPECT_EQ(messages.beeps, 1);
}
} // namespace
