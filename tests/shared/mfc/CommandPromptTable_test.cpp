#include "shared/mfc/CommandPromptTable.h"

#include "shared/mfc/AppServices.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CommandPromptTable, AnswersOnlyItsOwnCommandsAndNothingWhileClosing) {
    std::string prompt = "unchanged";
    EXPECT_FALSE(FindCommandPrompt(40100, prompt));
    EXPECT_EQ(prompt, "unchanged");

    AddCommandPrompt(40100, "Start a new project");
    EXPECT_TRUE(FindCommandPrompt(40100, prompt));
    EXPECT_EQ(prompt, "Start a new project");
    EXPECT_FALSE(FindCommandPrompt(40101, prompt));

    // The closing flag is never cleared: look at it in a child process.
    EXPECT_EXIT(
        {
            appMarkClosing();
            std::string text;
            std::exit(FindCommandPrompt(40100, text) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
