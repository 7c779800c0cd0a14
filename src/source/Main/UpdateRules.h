#pragma once

#include "source/Main/CommandRouter.h"

#include <functional>
#include <memory>

namespace zyl {

// The frame state the update rules read.
struct UpdateRuleContext {
    std::function<int()> currentModule;
    // The current tool as a command id, 0 when none.
    std::function<int()> currentTool;
    std::function<void(int tool)> selectTool;
    std::function<bool()> closing;
    std::function<int()> busyCount;
    // Whether the bar or pane a toggle command shows is visible.
    std::function<bool(int command)> barVisible;
    // The active coverage exists and holds a point or a node.
    std::function<bool()> coverageHasPointsOrNodes;
};

// U0 enabled; U1 disabled; U2 module button (radio on the current module);
// U3 static tool (check on the current tool); U4 dynamic tool (enabled by
// the condition unless closing; a disabled current tool falls back to Pan;
// check on the current tool); U5 bar toggle (untouched while busy, else
// enabled and checked by visibility); C1 active coverage with points or nodes
// and the condition.
enum class UpdateRuleKind { U0, U1, U2, U3, U4, U5, C1 };

constexpr int kPanToolCommand = 40012;

// The rule of the kind; the module is U2's, the condition (true when empty)
// that of U4 and C1.
CommandRouter::UpdateRule MakeUpdateRule(UpdateRuleKind kind,
                                         std::shared_ptr<const UpdateRuleContext> context,
                                         int module = 0, std::function<bool()> condition = {});

} // namespace zyl
