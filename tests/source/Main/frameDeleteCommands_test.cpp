#include "source/Main/frameDeleteCommands.h"

#include "shared/datasets/Gages.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameSelectTool.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct EnableRecorder : zyl::CCmdUI {
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    void SetRadio(bool) override {}
    void SetText(const std::string &) override {}
    std::optional<bool> enabled;
};

TEST(DeleteCommands, EditDeleteFollowsWhatTheModuleCanDelete) {
    zyl::CommandRouter router;
    RegisterDeleteCommands(router);
    int module = 0;
    frameCurrentModuleHook() = [&module] { return module; };
    const auto rule = [&router](int id) {
        EnableRecorder ui;
        router.Update(id, ui);
        return ui.enabled;
    };
    const struct {
        int module;
        std::optional<bool> enabled;
    } nothingSelected[] = {{0, false}, {2, false}, {3, false}, {4, std::nullopt},
                           {5, false}, {6, false}, {7, false}};
    for (const auto &c : nothingSelected) {
        module = c.module;
        EXPECT_EQ(rule(10016), c.enabled) << c.module;
        EXPECT_NE(rule(40023), false) << "the Delete macro is always enabled";
    }

    // In the 2-D grid module only the Select monitoring gage tool deletes gages.
    module = 6;
    gaCreateGage();
    frameSelectTool(40082);
    EXPECT_EQ(rule(10016), false);
    frameSelectTool(40083);
    EXPECT_EQ(rule(10016), true);
    gaDeleteAllGages();
    frameCurrentModuleHook() = nullptr;
}

} // namespace
