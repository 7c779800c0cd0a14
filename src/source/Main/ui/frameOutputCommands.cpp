#include "source/Main/ui/frameOutputCommands.h"

#include "Shared1/mfc/controls/Clipboard.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/printing/ui/PrintCommand.h"
#include "source/Main/CommandRouter.h"
#include "source/Main/UpdateRules.h"
#include "source/Preferences/prefCopyScale.h"
#include "source/Preferences/ui/DlgCopyToClipScale.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/gl/dpSceneDraw.h"

namespace {

void RedrawSceneForOutput() { dpRedraw(); }

// The scene is rebuilt whole while it is drawn for the output, so legends
// and scaled symbols are laid out for it, and rebuilt for the screen after.
class OutputRender {
  public:
    OutputRender() {
        dpBeginPrintRender();
        dpSetDisplayFlag(0, true);
    }
    ~OutputRender() {
        dpEndPrintRender();
        dpSetDisplayFlag(0, true);
    }
    OutputRender(const OutputRender &) = delete;
    OutputRender &operator=(const OutputRender &) = delete;
};

bool PrintView(bool a_pageSetup) {
    const OutputRender render;
    return zyl::zyl_printing::DoPrintCommand(0, &RedrawSceneForOutput, a_pageSetup, true, true,
                                             true);
}

bool CopyViewToClipboard() {
    if (prefCopyAskScale() && CDlgCopyToClipScale().DoModal() != zyl::mfc::IDOK)
        return false;
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (window)
        window->Render();
    const OutputRender render;
    zyl::CopyViewToClipboard(&RedrawSceneForOutput, prefCopyScale(), true, true, true, true);
    return true;
}

} // namespace

void RegisterOutputCommands(zyl::CommandRouter &router,
                            const std::shared_ptr<const zyl::UpdateRuleContext> &context) {
    const auto enabled = zyl::MakeUpdateRule(zyl::UpdateRuleKind::U0, context);
    for (const int id : {40089, 40453})
        router.on(id, [](int) { return PrintView(false); }).update(enabled);
    router.on(10009, [](int) { return PrintView(true); }).update(enabled);
    router.on(40094, [](int) { return CopyViewToClipboard(); }).update(enabled);
}
