#include "shared/general/gnStatusMessage.h"

#include "Shared1/feedback/FeedbackHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(gnStatusMessage, ClearsWhatItShowed) {
    std::vector<std::string> prompts;
    feedback::StatusTextHook = [&](const char *text, bool given, int pane) {
        prompts.push_back(given ? std::string(text) + "|" + std::to_string(pane) : "<clear>");
    };
    {
        gnStatusMessage idle;
        idle.Clear();
    }
    EXPECT_TRUE(prompts.empty());
    {
        gnStatusMessage message;
        message.Show("Performing transformation...");
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{"Performing transformation...|0", "<clear>"}));
    feedback::StatusTextHook = nullptr;
}
