#include "shared/general/General2Callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(General2Callbacks, InstallKeepsTheFirstObject) {
    zyl::general::SetCallbacks(nullptr);
    zyl::general2::Callbacks::Install();
    const auto first = zyl::general::GetCallbacks();
    ASSERT_TRUE(first);
    zyl::general2::Callbacks::Install();
    EXPECT_EQ(zyl::general::GetCallbacks(), first);
    zyl::general::SetCallbacks(nullptr);
}

TEST(General2Callbacks, NestedBracketsHoldRedrawsUntilTheOutermostEnds) {
    std::vector<std::string> calls;
    int queued = 2;
    zyl::GraphicsRefreshHooks &window = zyl::EGraphicsWindowRefreshPauser::Hooks();
    window.setPaused = [&](bool paused) { calls.push_back(paused ? "pause" : "resume"); };
    window.takeQueuedRefreshes = [&] {
        const bool any = queued > 0;
        queued = 0;
        return any;
    };
    window.postRefresh = [&] { calls.push_back("redraw"); };

    zyl::general2::Callbacks callbacks;
    {
        auto outer = callbacks.NewMessageBeginEnd();
        { auto inner = callbacks.NewMessageBeginEnd(); }
        EXPECT_EQ(calls, std::vector<std::string>{"pause"});
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "redraw"}));

    calls.clear();
    { auto bracket = callbacks.NewMessageBeginEnd(); }
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"})) << "nothing was held back";
    window = zyl::GraphicsRefreshHooks();
}
