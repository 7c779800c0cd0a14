#include "shared/mfc/ResourceTables.h"

#include <gtest/gtest.h>

namespace {

using zyl::mfc::ResourceTables;

TEST(ResourceTables, LookupsFindWhatWasStoredAndNothingElse) {
    ResourceTables tables;
    tables.SetString(57601, "Open an existing document\nOpen");
    std::string text = "stale";
    EXPECT_TRUE(tables.LoadString(57601, text));
    EXPECT_EQ(text, "Open an existing document\nOpen");
    EXPECT_FALSE(tables.LoadString(57602, text));
    EXPECT_EQ(text, "");

    tables.SetToolBar(ResourceTables::NumberName(128), {"#129", 16, 15, {57601, 0, 57603}});
    ASSERT_NE(tables.FindToolBar("#128"), nullptr);
    EXPECT_EQ(tables.FindToolBar("#128")->commands, (std::vector<int>{57601, 0, 57603}));
    EXPECT_EQ(tables.FindToolBar("IDR_MAINFRAME"), nullptr);

    tables.SetAccelerators("IDR_MAINFRAME", {{'O', 0x8, 57601}});
    ASSERT_NE(tables.FindAccelerators("IDR_MAINFRAME"), nullptr);
    EXPECT_EQ(tables.FindAccelerators("IDR_MAINFRAME")->front().command, 57601);

    tables.SetMenu("IDR_MAINFRAME", {{"&File", 0, {{"&Open...", 57601, {}}}}, {"&Edit", 0, {}}});
    ASSERT_NE(tables.FindPopup("IDR_MAINFRAME", 1), nullptr);
    EXPECT_EQ(tables.FindPopup("IDR_MAINFRAME", 1)->text, "&Edit");
    EXPECT_EQ(tables.FindPopup("IDR_MAINFRAME", 0)->items.front().command, 57601);
    EXPECT_EQ(tables.FindPopup("IDR_MAINFRAME", 2), nullptr);
    EXPECT_EQ(tables.FindPopup("IDR_OTHER", 0), nullptr);
}

TEST(ResourceTables, CommandPromptAndTooltipAreTheFirstTwoLines) {
    auto &tables = zyl::mfc::ProgramResources();
    tables.SetString(1, "Prompt\nTip\nmore");
    tables.SetString(2, "Prompt only");
    EXPECT_EQ(zyl::mfc::CommandPrompt(1), "Prompt");
    EXPECT_EQ(zyl::mfc::CommandTooltip(1), "Tip");
    EXPECT_EQ(zyl::mfc::CommandPrompt(2), "Prompt only");
    EXPECT_EQ(zyl::mfc::CommandTooltip(2), "");
    EXPECT_EQ(zyl::mfc::CommandTooltip(3), "");
    tables.Clear();
    EXPECT_EQ(zyl::mfc::CommandPrompt(1), "");
}

} // namespace
