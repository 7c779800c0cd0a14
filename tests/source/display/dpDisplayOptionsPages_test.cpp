#include "source/display/dpDisplayOptionsPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> EntryTexts(const DispOptsPageList &list) {
    std::vector<std::string> texts;
    for (const DispOptsPageEntry &entry : list.entries)
        texts.push_back(entry.text);
    return texts;
}

std::string SelectedText(const DispOptsPageList &list) {
    return list.selected < 0 ? std::string("(none)") : list.entries[list.selected].text;
}

DispOptsDataPresence AllDataPresent() { return {true, true, true, true, true, true, true}; }

} // namespace

TEST(DisplayOptionsPages, WithoutDataOnlyTheFiveAlwaysListedEntriesAndMapDataIsSelected) {
    for (int module = 0; module <= 7; ++module) {
        const DispOptsPageList list = dpListDisplayOptionsPages({}, true, module);
        EXPECT_EQ(EntryTexts(list), (std::vector<std::string>{" Drawing Grid", " Lighting Options",
                                                              " Hydrological Modeling Data",
                                                              " Map Data", " Display Order"}));
        EXPECT_EQ(SelectedText(list), module == 3 ? " Hydrological Modeling Data" : " Map Data")
            << "module " << module;
    }
}

TEST(DisplayOptionsPages, AllTwelveEntriesInTableOrderWithTheirAreasAndIcons) {
    const DispOptsPageList list = dpListDisplayOptionsPages({}, false, 2);
    ASSERT_EQ(list.entries.size(), 12u);
    const int areas[] = {3026, 3025, 3018, 3023, 3021, 3014, 3016, 3015, 3017, 3020, 3019, 3024};
    const int icons[] = {12, 10, 5, 4, 2, 0, 1, 3, 6, 8, 9, 7};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(list.entries[i].pageAreaId, areas[i]) << list.entries[i].text;
        EXPECT_EQ(list.entries[i].icon, icons[i]) << list.entries[i].text;
        EXPECT_EQ(dpDisplayOptionsPageArea(list.entries[i].text), areas[i]);
    }
    EXPECT_EQ(dpDisplayOptionsPageArea("Map Data"), 0);
}

TEST(DisplayOptionsPages, TheLastEntryThatSelectsWins) {
    DispOptsDataPresence tinOnly;
    tinOnly.activeTin = true;
    DispOptsDataPresence demOnly;
    demOnly.activeDem = true;
    struct Case {
        DispOptsDataPresence presence;
        bool existingOnly;
        int module;
        const char *selected;
        bool tinDrainageInFront;
    };
    const Case cases[] = {
        {{}, false, 0, " DEM Data", false},
        {tinOnly, true, 0, " TIN Data", false},
        {tinOnly, true, 1, " TIN Data", true},
        {demOnly, true, 0, " DEM Data", false},
        {demOnly, true, 1, " Map Data", false},
        {AllDataPresent(), true, 0, " TIN Data", false},
        {AllDataPresent(), true, 1, " Drainage Data", false},
        {AllDataPresent(), true, 3, " Hydrological Modeling Data", false},
        {AllDataPresent(), true, 4, " River Data", false},
        {AllDataPresent(), true, 5, " GIS Data", false},
        {AllDataPresent(), true, 6, " 2D Grid Data", false},
        {AllDataPresent(), true, 7, " 2D Scatter Data", false},
        {{}, true, 6, " Map Data", false},
    };
    for (const Case &c : cases) {
        const DispOptsPageList list =
            dpListDisplayOptionsPages(c.presence, c.existingOnly, c.module);
        EXPECT_EQ(SelectedText(list), c.selected) << "module " << c.module;
        EXPECT_EQ(list.tinDrainageInFront, c.tinDrainageInFront) << "module " << c.module;
    }
}

TEST(DisplayOptionsPages, EachKindOfDataListsOnlyItsOwnEntry) {
    bool DispOptsDataPresence::*const kinds[] = {
        &DispOptsDataPresence::activeTin,    &DispOptsDataPresence::activeDem,
        &DispOptsDataPresence::drainageData, &DispOptsDataPresence::riverSchematic,
        &DispOptsDataPresence::grid2D,       &DispOptsDataPresence::scatterSet,
        &DispOptsDataPresence::gisData};
    const char *entries[] = {" TIN Data",     " DEM Data",        " Drainage Data", " River Data",
                             " 2D Grid Data", " 2D Scatter Data", " GIS Data"};
    for (int i = 0; i < 7; ++i) {
        DispOptsDataPresence presence;
        presence.*kinds[i] = true;
        const DispOptsPageList list = dpListDisplayOptionsPages(presence, true, 2);
        ASSERT_EQ(list.entries.size(), 6u) << entries[i];
        EXPECT_EQ(list.entries.back().text, entries[i]);
    }
}
