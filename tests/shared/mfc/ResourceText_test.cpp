#include "shared/mfc/ResourceText.h"

#include "shared/mfc/ResourceTables.h"

#include <gtest/gtest.h>

namespace {

using zyl::mfc::ReadResourceText;
using zyl::mfc::ResourceTables;

const char *const kResourceSample = R"(# sample
menubar | 0,2-3 | &File | &Edit
menubar | 1 | &File
item | 100 | 0-3 | &File | &New\tCtrl+N
item | - | 0-3 | &File |
item | 101 | 0,2 | &File > Add &Data | &Add GIS Data...
item | 102 | 3 | &Edit | &Delete
popup | 480 | No Object
popupitem | 103 | 480 | | Save &As...
popupitem | 104 | 480 | More | &Paste
accel | Ctrl+Shift+P | 100
accel | F1 | 102
accel | Ctrl+Left | 101
toolbar | TB_X | #473 | 100,0,102
tooltip | 100 |   New
status | 100 | Start a project
)";

TEST(ResourceText, ReadsMenusPopupsKeysToolbarsAndStrings) {
    ResourceTables tables;
    ASSERT_EQ(ReadResourceText(kResourceSample, "sample.txt", tables), "");

    const auto *menu0 = tables.FindMenu("MAINMENU0");
    ASSERT_NE(menu0, nullptr);
    ASSERT_EQ(menu0->size(), 2u);
    const auto &file = menu0->front().items;
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0].text, "&New\tCtrl+N");
    EXPECT_EQ(file[0].command, 100);
    EXPECT_TRUE(file[1].text.empty() && file[1].command == 0 && file[1].items.empty());
    EXPECT_EQ(file[2].text, "Add &Data");
    EXPECT_EQ(file[2].items.at(0).command, 101);
    // A placement in some menus only; a title without items stays empty.
    EXPECT_EQ(tables.FindMenu("MAINMENU3")->front().items.size(), 2u);
    EXPECT_TRUE(menu0->at(1).items.empty());
    EXPECT_EQ(tables.FindMenu("MAINMENU3")->at(1).items.at(0).command, 102);
    EXPECT_EQ(tables.FindMenu("MAINMENU4"), nullptr);

    const auto *popup = tables.FindPopup("#480", 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, "No Object");
    EXPECT_EQ(popup->items.at(0).command, 103);
    EXPECT_EQ(popup->items.at(1).items.at(0).text, "&Paste");

    const auto *keys = tables.FindAccelerators("#1");
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->size(), 3u);
    EXPECT_EQ((std::tuple{keys->at(0).key, keys->at(0).modifiers}),
              (std::tuple{unsigned('P'), 0xCu}));
    EXPECT_EQ((std::tuple{keys->at(1).key, keys->at(1).modifiers}), (std::tuple{0x70u, 0u}));
    EXPECT_EQ((std::tuple{keys->at(2).key, keys->at(2).command}), (std::tuple{0x25u, 101}));

    ASSERT_NE(tables.FindToolBar("TB_X"), nullptr);
    EXPECT_EQ(tables.FindToolBar("TB_X")->commands, (std::vector<int>{100, 0, 102}));
    EXPECT_EQ(tables.FindToolBar("TB_X")->bitmap, "#473");
    std::string text;
    ASSERT_TRUE(tables.LoadString(100, text));
    EXPECT_EQ(text, "Start a project\n  New");
}

TEST(ResourceText, BadLineIsReportedByFileAndLine) {
    const std::string head = "menubar | 0 | &File\npopup | 4 | Vertices\n";
    const struct {
        const char *line;
        const char *reason;
    } cases[] = {
        {"menu | 0 | &File", "unknown declaration \"menu\""},
        {"item | 12x | 0 | &File | &New", "bad command id \"12x\""},
        {"item | 1 | 0,31 | &File | &New", "no main menu 31"},
        {"item | 1 | 5-2 | &File | &New", "bad menu number range \"5-2\""},
        {"item | 1 | 1 | &File | &New", "menu 1 has no menu bar"},
        {"item | 1 | 0 | &Edit | &New", "no menu \"&Edit\" in the menu bar"},
        {"item | 1 | 0 | &File", "\"item\" takes 4 fields"},
        {"item | 1 | 0 | &File |", "an item needs a text"},
        {"item | - | 0 | &File | Text", "a separator has no text"},
        {"popupitem | 1 | 5 | | Delete", "popup 5 is not declared"},
        {"popup | 4 | Again", "popup 4 given twice"},
        {"menubar | 0 | &File", "menu bar 0 given twice"},
        {"accel | Ctrl+Hyper+P | 1", "bad key \"Ctrl+Hyper+P\""},
        {"accel | F99999999999 | 1", "bad key \"F99999999999\""},
        {"toolbar | TB | | 1,x", "bad command id \"x\""},
        {"tooltip | 1 | A\ntooltip | 1 | B", "tooltip of 1 given twice"},
    };
    for (const auto &badCase : cases) {
        ResourceTables tables;
        const std::string error =
            ReadResourceText(head + "# comment\n\n" + badCase.line + "\n", "menus.txt", tables);
        const bool secondLine = std::string(badCase.line).find('\n') != std::string::npos;
        EXPECT_EQ(error,
                  std::string("menus.txt:") + (secondLine ? "6" : "5") + ": " + badCase.reason)
            << badCase.line;
        // Nothing of a bad text reaches the tables.
        EXPECT_EQ(tables.FindMenu("MAINMENU0"), nullptr) << badCase.line;
    }
}

TEST(ResourceText, ProgramTextLoads) {
    EXPECT_EQ(zyl::mfc::LoadProgramResourceText(), "");
    EXPECT_NE(zyl::mfc::ProgramResources().FindMenu("MAINMENU30"), nullptr);
}

} // namespace
