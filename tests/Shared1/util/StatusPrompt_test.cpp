#include "Shared1/util/StatusPrompt.h"

#include "BuildTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PromptCall {
    int pane;
    int code;
    std::string text;
    bool operator==(const PromptCall &) const = default;
};

class StatusPromptTest : public testing::Test {
  protected:
    void SetUp() override {
        zyl::SetStatusMessageWindow([this](int pane, int code, const char *text) {
            calls.push_back({pane, code, text ? text : "(null)"});
            return 1;
        });
        zyl::UrlOpenerHook() = [this](const std::string &address) {
            addresses.push_back(address);
            return openerAnswer;
        };
    }
    void TearDown() override {
        zyl::SetStatusMessageWindow(nullptr);
        zyl::UrlOpenerHook() = nullptr;
    }
    std::vector<PromptCall> calls;
    std::vector<std::string> addresses;
    bool openerAnswer = true;
};

TEST_F(StatusPromptTest, PanesZeroAndOneReachTheWindowWithTheirCode) {
    zyl::SetStatusMessage("Updating display...", 1, 0);
    zyl::SetStatusMessage("", 1, 1);
    zyl::SetStatusMessage("never shown", 1, 2);
    EXPECT_EQ(zyl::ClearStatusMessage(), 1);
    const std::vector<PromptCall> expected{
        {0, 1, "Updating display..."}, {1, 1, ""}, {0, 0, "(null)"}};
    EXPECT_EQ(calls, expected);
}

TEST_F(StatusPromptTest, WithoutAPromptWindowNothingIsSent) {
    zyl::SetStatusMessageWindow(nullptr);
    zyl::SetStatusMessage("lost", 1, 0);
    EXPECT_EQ(zyl::ClearStatusMessage(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StatusPromptTest, HelpAddressesKeepTheirTextUnchanged) {
    const std::string wiki = yvd_build::kHelpWikiAddress;
    EXPECT_TRUE(zyl::OpenHelpPage("YVD:YVD"));
    EXPECT_TRUE(zyl::SearchHelp("Basin Data"));
    openerAnswer = false;
    EXPECT_FALSE(zyl::OpenUrl("http://example.invalid/a b"));
    const std::vector<std::string> expected{wiki + "index.php?title=YVD:YVD",
                                            wiki + "zyl/Special:Search?search=Basin Data&go=Go",
                                            "http://example.invalid/a b"};
    EXPECT_EQ(addresses, expected);
    zyl::UrlOpenerHook() = nullptr;
    EXPECT_FALSE(zyl::OpenUrl("http://example.invalid/"));
}

} // namespace
