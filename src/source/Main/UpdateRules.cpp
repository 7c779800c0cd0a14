#include "source/Main/UpdateRules.h"

namespace zyl {

CommandRouter::UpdateRule MakeUpdateRule(UpdateRuleKind kind,
                                         std::shared_ptr<const UpdateRuleContext> context,
                                         int module, std::function<bool()> condition) {
    const auto holds = [condition] { return !condition || condition(); };
    switch (kind) {
    case UpdateRuleKind::U0:
        return [](int, CCmdUI &ui) { ui.Enable(true); };
    case UpdateRuleKind::U1:
        return [](int, CCmdUI &ui) { ui.Enable(false); };
    case UpdateRuleKind::U2:
        return [context, module](int, CCmdUI &ui) {
            ui.Enable(true);
            ui.SetRadio(context->currentModule() == module);
        };
    case UpdateRuleKind::U3:
        return [context](int id, CCmdUI &ui) { ui.SetCheck(context->currentTool() == id); };
    case UpdateRuleKind::U4:
        return [context, holds](int id, CCmdUI &ui) {
            if (!context->closing()) {
                const bool enabled = holds();
                ui.Enable(enabled);
                if (!enabled && context->currentTool() == id)
                    context->selectTool(kPanToolCommand);
            }
            ui.SetCheck(context->currentTool() == id);
        };
    case UpdateRuleKind::U5:
        return [context](int id, CCmdUI &ui) {
            if (context->busyCount() > 0)
                return;
            ui.Enable(true);
            ui.SetCheck(context->barVisible(id));
        };
    case UpdateRuleKind::C1:
        return [context, holds](int, CCmdUI &ui) {
            ui.Enable(context->coverageHasPointsOrNodes() && holds());
        };
    }
    return {};
}

} // namespace zyl
