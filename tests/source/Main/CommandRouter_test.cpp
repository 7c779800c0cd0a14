#include "source/Main/CommandRouter.h"
#include "source/Main/UpdateRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using zyl::CommandRouter;
using zyl::CommandTailStep;
using zyl::UpdateRuleKind;

struct RecordedUi : zyl::CCmdUI {
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool on) override { checked = on; }
    void SetRadio(bool on) override { radio = on; }
    void SetText(const std::string &value) override { text = value; }
    std::optional<bool> enabled, checked, radio;
    std::string text;
};

TEST(CommandRouter, DispatchRunsOnlyEnabledAvailableCommandsAndTheirTailOnSuccess) {
    CommandRouter router;
    std::vector<std::string> log;
    router.runTailStep = [&](const CommandTailStep &step) {
        log.push_back("tail " + std::to_string(step.kind) + ":" + std::to_string(step.group));
    };
    router.reportNotAvailable = [&](int id) {
        log.push_back("not available " + std::to_string(id));
    };
    bool enabled = true, succeeds = true;
    router
        .on(1,
            [&](int id) {
                log.push_back("run " + std::to_string(id));
                return succeeds;
            })
        .update([&](int, zyl::CCmdUI &ui) { ui.Enable(enabled); })
        .tail({{CommandTailStep::DisplayGroup, 95}, {CommandTailStep::Redraw}});
    router.notAvailable(2, "Project files");

    EXPECT_EQ(router.Dispatch(1), CommandRouter::Outcome::Ran);
    EXPECT_EQ(log, (std::vector<std::string>{"run 1", "tail 0:95", "tail 1:0"}));
    log.clear();
    succeeds = false;
    EXPECT_EQ(router.Dispatch(1), CommandRouter::Outcome::Failed);
    EXPECT_EQ(log, (std::vector<std::string>{"run 1"}));
    log.clear();
    enabled = false;
    EXPECT_EQ(router.Dispatch(1), CommandRouter::Outcome::Disabled);
    EXPECT_EQ(router.Dispatch(2), CommandRouter::Outcome::NotAvailable);
    EXPECT_EQ(router.Dispatch(3), CommandRouter::Outcome::Unknown);
    EXPECT_EQ(log, (std::vector<std::string>{"not available 2"}));

    RecordedUi ui;
    router.Update(2, ui);
    EXPECT_EQ(ui.enabled, false);
    EXPECT_EQ(router.NotAvailableByOwner().at("Project files"), std::vector<int>{2});
}

struct RuleFixture {
    int module = 0, tool = 0, busy = 0;
    bool closing = false, visible = false, points = false;
    std::vector<int> selected;
    std::shared_ptr<zyl::UpdateRuleContext> context = std::make_shared<zyl::UpdateRuleContext>();
    RuleFixture() {
        context->currentModule = [this] { return module; };
        context->currentTool = [this] { return tool; };
        context->selectTool = [this](int id) {
            selected.push_back(id);
            tool = id;
        };
        context->closing = [this] { return closing; };
        context->busyCount = [this] { return busy; };
        context->barVisible = [this](int) { return visible; };
        context->coverageHasPointsOrNodes = [this] { return points; };
    }
    RecordedUi Apply(UpdateRuleKind kind, int id, int ruleModule = 0,
                     std::function<bool()> condition = {}) {
        RecordedUi ui;
        zyl::MakeUpdateRule(kind, context, ruleModule, std::move(condition))(id, ui);
        return ui;
    }
};

TEST(UpdateRules, ClosingAndBusyLeaveTheEnableStateUntouched) {
    RuleFixture state;
    state.tool = 40292;
    state.closing = true;
    const RecordedUi closingTool = state.Apply(UpdateRuleKind::U4, 40292);
    EXPECT_FALSE(closingTool.enabled.has_value());
    EXPECT_EQ(closingTool.checked, true);

    state.busy = 1;
    state.visible = true;
    const RecordedUi busyBar = state.Apply(UpdateRuleKind::U5, 40778);
    EXPECT_FALSE(busyBar.enabled.has_value() || busyBar.checked.has_value());
    state.busy = 0;
    const RecordedUi idleBar = state.Apply(UpdateRuleKind::U5, 40778);
    EXPECT_EQ(std::tuple(idleBar.enabled, idleBar.checked), std::tuple(true, true));
}

TEST(UpdateRules, DisabledCurrentToolFallsBackToPan) {
    RuleFixture state;
    state.tool = 40332;
    const RecordedUi ui = state.Apply(UpdateRuleKind::U4, 40332, 0, [] { return false; });
    EXPECT_EQ(ui.enabled, false);
    EXPECT_EQ(state.selected, std::vector<int>{zyl::kPanToolCommand});
    EXPECT_EQ(ui.checked, false);
    // A disabled tool that is not current selects nothing.
    state.Apply(UpdateRuleKind::U4, 40333, 0, [] { return false; });
    EXPECT_EQ(state.selected.size(), 1u);
    const RecordedUi pan = state.Apply(UpdateRuleKind::U3, zyl::kPanToolCommand);
    EXPECT_EQ(std::tuple(pan.enabled.has_value(), pan.checked), std::tuple(false, true));
}

TEST(UpdateRules, OneRadioMarkAmongTheModuleButtons) {
    RuleFixture state;
    state.module = 4;
    int marked = -1;
    for (int module = 0; module < 8; ++module) {
        const RecordedUi ui = state.Apply(UpdateRuleKind::U2, 40000 + module, module);
        EXPECT_EQ(ui.enabled, true);
        if (*ui.radio) {
            EXPECT_EQ(marked, -1) << "second mark on module " << module;
            marked = module;
        }
    }
    EXPECT_EQ(marked, 4);
}

TEST(UpdateRules, FixedAndCoverageRules) {
    RuleFixture state;
    EXPECT_EQ(state.Apply(UpdateRuleKind::U0, 1).enabled, true);
    EXPECT_EQ(state.Apply(UpdateRuleKind::U1, 1).enabled, false);
    bool arcs = true;
    const auto withArcs = [&] { return arcs; };
    EXPECT_EQ(state.Apply(UpdateRuleKind::C1, 1, 0, withArcs).enabled, false);
    state.points = true;
    EXPECT_EQ(state.Apply(UpdateRuleKind::C1, 1, 0, withArcs).enabled, true);
    arcs = false;
    EXPECT_EQ(state.Apply(UpdateRuleKind::C1, 1, 0, withArcs).enabled, false);
}

} // namespace
