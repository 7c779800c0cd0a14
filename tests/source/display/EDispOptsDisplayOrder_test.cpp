#include "Shared1/util/ZYexception.h"
#include "source/display/EDispOptsDisplayOrder.h"
#include "source/display/dpDisplayOrder.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <gtest/gtest.h>

namespace {

class DisplayOrderRecord : public ::testing::Test {
  protected:
    void SetUp() override { path = (folder.Path() / "project.h5").string(); }
    void TearDown() override {
        g_usedisporder = true;
        dpDisplayOrderNumbers().clear();
        dpDisplayOrderNames().clear();
    }

    yvd_test::ScratchFolder folder;
    std::string path;
};

} // namespace

TEST_F(DisplayOrderRecord, ResetGivesTheSixCategoriesAndKeepsTheSwitch) {
    g_usedisporder = false;
    dpDisplayOrderNumbers() = {5, 9};
    dpResetDisplayOrder();
    EXPECT_EQ(dpDisplayOrderNumbers(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(dpDisplayOrderNames(),
              (std::vector<std::string>{"Drainage Data", "Map Data", "2D Scattered Data",
                                        "2D Grid Data", "TIN Data", "DEM Data"}));
    EXPECT_FALSE(g_usedisporder);
}

TEST_F(DisplayOrderRecord, RoundTripsThroughAModelDataFile) {
    EDispOptsDisplayOrder written;
    written.m_usedisporder = false;
    written.m_displayorder = {5, 0, 1};
    written.m_disporderlst = {"DEM Data", "Drainage Data", "Map Data"};
    zf_hid_t file = -1;
    zwCreateFile(path, &file, true);
    written.Write(file, -1);
    zwCloseFile(file);

    zwOpenFile(path.c_str(), &file, true);
    EDispOptsDisplayOrder read;
    read.Read(file);
    zwCloseFile(file);
    EXPECT_FALSE(read.m_usedisporder);
    EXPECT_EQ(read.m_displayorder, written.m_displayorder);
    EXPECT_EQ(read.m_disporderlst, written.m_disporderlst);

    read.Apply();
    EXPECT_FALSE(g_usedisporder);
    EXPECT_EQ(dpDisplayOrderNames(), written.m_disporderlst);
}

TEST_F(DisplayOrderRecord, MissingGroupKeepsValuesAndNamesWithoutNumbersFail) {
    zf_hid_t file = -1, group = -1;
    zwCreateFile(path, &file, true);
    zwCreateGenericGroup(file, "Other", &group);
    zwCloseGroup(group);
    zf_hid_t order = -1;
    zwCreateGenericGroup(file, "Broken", &group);
    zwCreateGenericGroup(group, "Display Order", &order);
    zwWritePropertyStrings(order, "m_disporderlst", std::vector<std::string>{"TIN Data"});
    zwCloseGroup(order);
    zwCloseGroup(group);
    zwCloseFile(file);

    zwOpenFile(path.c_str(), &file, true);
    EDispOptsDisplayOrder record;
    record.m_displayorder = {4};
    zf_hid_t other = -1, broken = -1;
    zwOpenGroup(file, "Other", &other);
    record.Read(other);
    EXPECT_EQ(record.m_displayorder, (std::vector<std::int32_t>{4}));
    zwOpenGroup(file, "Broken", &broken);
    EXPECT_THROW(record.Read(broken), zyl::ZYFileError);
    zwCloseGroup(other);
    zwCloseGroup(broken);
    zwCloseFile(file);
}

TEST_F(DisplayOrderRecord, MovesKeepNamesAndNumbersTogetherAndRefuseAtTheEnds) {
    using Move = EDisplayOrderMove;
    struct Case {
        Move move;
        int selected;
        int kind;
        const char *message;
        int selection;
        std::vector<std::int32_t> order;
    };
    const std::vector<std::int32_t> start = {0, 1, 2, 3, 4, 5};
    const Case cases[] = {
        {Move::Up, 2, -1, "", 1, {0, 2, 1, 3, 4, 5}},
        {Move::Down, 2, -1, "", 3, {0, 1, 3, 2, 4, 5}},
        {Move::ToTop, 4, -1, "", 0, {4, 0, 1, 2, 3, 5}},
        {Move::ToBottom, 1, -1, "", 5, {0, 2, 3, 4, 5, 1}},
        {Move::Up, 0, 0,
         "You have selected the top of the list. Select an item below this selection", 0, start},
        {Move::Down, 5, 0,
         "You have selected the bottom of the list. Select an item above this selection", 5, start},
        {Move::ToTop, 0, 0,
         "You have selected the top of the list. Select an item above this selection", 0, start},
        {Move::ToBottom, 5, 0,
         "You have selected the bottom of the list. Select an item above this selection", 5, start},
        {Move::ToTop, -1, 3, "You must select an item in the the display list  to move to the Top.",
         0, start},
        {Move::Up, -1, 3, "You must select an item in the the display list to move Up.", 0, start},
    };
    for (const Case &c : cases) {
        dpResetDisplayOrder();
        EDispOptsDisplayOrder record;
        const EDisplayOrderMoveResult result = record.MoveEntry(c.move, c.selected);
        EXPECT_EQ(result.messageKind, c.kind) << c.message;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.selection, c.selection) << c.message;
        EXPECT_EQ(record.m_displayorder, c.order) << c.message;
        dpResetDisplayOrder();
        for (std::size_t i = 0; i < record.m_displayorder.size(); ++i)
            EXPECT_EQ(record.m_disporderlst[i], dpDisplayOrderNames()[record.m_displayorder[i]]);
    }
}
