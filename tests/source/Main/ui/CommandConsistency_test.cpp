#include "shared/mfc/ResourceTables.h"
#include "shared/mfc/ResourceText.h"
#include "source/Main/ui/CommonCommands.h"
#include "source/Main/ui/TinCommands.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>

namespace {

using zyl::mfc::MenuItem;

void CollectMenuCommands(const std::vector<MenuItem> &items, std::set<int> &ids) {
    for (const MenuItem &item : items) {
        if (item.command != 0)
            ids.insert(item.command);
        CollectMenuCommands(item.items, ids);
    }
}

class CommandConsistency : public ::testing::Test {
  protected:
    void SetUp() override {
        zyl::mfc::ProgramResources().Clear();
        ASSERT_EQ(zyl::mfc::LoadProgramResourceText(), "");
        RegisterCommonCommands(router, std::make_shared<zyl::UpdateRuleContext>(), nullptr);
        RegisterTinCommands(router);
    }
    zyl::CommandRouter router;
};

TEST_F(CommandConsistency, EveryPlacedCommandIsRouted) {
    const auto &tables = zyl::mfc::ProgramResources();
    std::set<int> placed;
    for (int menu = 0; menu < 31; ++menu)
        CollectMenuCommands(*tables.FindMenu("MAINMENU" + std::to_string(menu)), placed);
    for (int popup = 0; popup < 65536; ++popup)
        if (const auto *items = tables.FindMenu(zyl::mfc::ResourceTables::NumberName(popup)))
            CollectMenuCommands(*items, placed);
    for (const char *bar :
         {"TB_MACROS", "TB_MODULES", "TB_GETDATATOOLS_MAP", "TB_UNITS", "TB_STATICTOOLS",
          "TB_DYNTOOLS0", "TB_DYNTOOLS_DRW", "TB_DIGITIZE", "TB_DYNTOOLS_DATA",
          "TB_DYNTOOLS_DRAINAGE", "TB_DYNTOOLS_MAP", "TB_DYNTOOLS_HYDMOD", "TB_DYNTOOLS_RIVER",
          "TB_DYNTOOLS_GIS", "TB_DYNTOOLS_2DG", "TB_DYNTOOLS_2DS"}) {
        const auto *toolBar = tables.FindToolBar(bar);
        ASSERT_NE(toolBar, nullptr) << bar;
        for (const int id : toolBar->commands)
            if (id != 0)
                placed.insert(id);
    }
    const auto *keys = tables.FindAccelerators("#1");
    ASSERT_NE(keys, nullptr);
    for (const auto &key : *keys)
        EXPECT_TRUE(router.IsRouted(key.command)) << "key of " << key.command;
    for (const int id : placed)
        EXPECT_TRUE(router.IsRouted(id)) << id;

    std::cout << "Commands not available yet, by owner:\n";
    for (const auto &[owner, ids] : router.NotAvailableByOwner()) {
        std::cout << "  " << owner << ":";
        for (const int id : ids)
            std::cout << ' ' << id;
        std::cout << '\n';
    }
}

TEST_F(CommandConsistency, MenuBarsFollowTheModuleTable) {
    using Titles = std::vector<std::string>;
    const Titles map{"Feature &Objects", "D&rawing Objects"};
    const Titles hydro{"&Models", "&Calculators", "H&ydrographs"};
    const auto mapWith = [&](Titles more) {
        Titles titles = map;
        titles.insert(titles.end(), more.begin(), more.end());
        titles.push_back("&Models");
        return titles;
    };
    const auto treeWith = [&](Titles more) {
        Titles titles{"T&ree"};
        titles.insert(titles.end(), more.begin(), more.end());
        titles.insert(titles.end(), hydro.begin(), hydro.end());
        return titles;
    };
    const std::vector<Titles> middles{
        {"&TIN", "DE&M", "F&lood"},
        {"&TIN", "DE&M"},
        mapWith({}),
        treeWith({}),
        treeWith({"&SWMM"}),
        {"Da&ta", "&Grids", "&GSSHA", "H&ydrographs"},
        {"Da&ta", "&Interpolation"},
        {"D&ata", "&Selection", "&Mapping", "&Images"},
        {"&SWMM"},
        {"HEC-&RAS"},
        mapWith({"&Sanitary Sewer"}),
        mapWith({"CE-&QUAL-W2"}),
        mapWith({"&GSSHA"}),
        mapWith({}),
        mapWith({"&River Tools"}),
        treeWith({"&HEC-1"}),
        treeWith({"&TR-20"}),
        treeWith({"TR-&55"}),
        treeWith({"&NSS"}),
        treeWith({"&Rational"}),
        treeWith({"&MODRAT"}),
        treeWith({"H&SPF"}),
        mapWith({"&Storm Drain"}),
        treeWith({"&OC Rational"}),
        treeWith({"&OC Hydrograph"}),
        treeWith({"&HEC-HMS"}),
        {"&SMPDBK"},
        {"K&V-9"},
        {"&SWMM Sanitary"},
        {"E&PANET"},
        mapWith({"&Water Distribution"}),
    };
    for (int menu = 0; menu < 31; ++menu) {
        const auto *popups =
            zyl::mfc::ProgramResources().FindMenu("MAINMENU" + std::to_string(menu));
        ASSERT_NE(popups, nullptr) << menu;
        Titles expected{"&File", "&Edit", "&Display"};
        expected.insert(expected.end(), middles[menu].begin(), middles[menu].end());
        expected.insert(expected.end(), {"&Window", "&Help"});
        Titles titles;
        for (const MenuItem &popup : *popups)
            titles.push_back(popup.text);
        EXPECT_EQ(titles, expected) << "menu " << menu;
        // The shared menus hold their items in every menu.
        for (const std::size_t shared : {std::size_t{0}, std::size_t{1}, std::size_t{2},
                                         popups->size() - 2, popups->size() - 1})
            EXPECT_FALSE(popups->at(shared).items.empty())
                << "menu " << menu << " " << titles[shared];
    }
}

} // namespace
