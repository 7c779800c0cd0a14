#include "source/Main/ui/CommonCommands.h"

#include "Shared1/latlon/ui/ReprojectionCommands.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/AboutBox.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameDeleteCommands.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameToolCommands.h"
#include "source/Main/ui/ElevationCommands.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/Main/ui/ModelComboBox.h"
#include "source/Main/ui/frameOutputCommands.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameAll.h"
#include "source/display/dpFrameImage.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/display/ui/CDlgDisplayOptions.h"
#include "source/display/ui/CDlgGridOpts.h"
#include "source/terrain/reproject/ReprojectProjectData.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <initializer_list>
#include <string>

namespace {

using zyl::CommandTailStep;
using zyl::UpdateRuleKind;

struct CommonCommandOwner {
    const char *owner;
    std::initializer_list<int> ids;
};

// The commands whose operations belong to parts of the program still to
// come, by the subsystem that owns each.
const CommonCommandOwner kCommonCommandsToCome[] = {
    {"Project files", {40088, 40019, 40092, 40020, 10335, 40499}},
    {"Watershed delineation", {40493, 40431, 41147}},
    {"Graphics canvas and printing",
     {40096, 40017, 40269, 40270, 40097, 40018, 40136, 41568, 40477, 41562}},
    {"Core utilities", {40480}},
    {"File import and conversion", {41585, 41329}},
    {"Images and web data", {41587, 41653}},
    {"Main frame: GIS and map data", {41586, 41652}},
    {"Main frame: selection", {40090, 10550}},
    {"Main frame: contour options, updates and debugging", {10565, 40022, 41505, 41546}},
    {"Main frame: model files", {41486, 41487}},
    {"Main frame: dock panes and digitize mode", {40785, 41235}},
    {"Cross sections", {10556}},
    {"Project explorer", {41012, 10297, 40762}},
    {"Drawing, zooming, animation and selection", {40137, 40758, 40759, 40760, 40761}},
    {"Properties pane and metadata", {40135, 40229}},
    {"Plots and palettes", {40271, 40169, 40369}},
    {"OpenGL display layer", {38064, 40099, 40478}},
    {"Model wizards", {41485, 41489, 41647}},
};

constexpr CommandTailStep kTailRedraw{CommandTailStep::Redraw};
constexpr CommandTailStep kTailModified{CommandTailStep::Modified};
constexpr CommandTailStep kTailFrameAll{CommandTailStep::FrameAll};
constexpr CommandTailStep kTailAllGroups{CommandTailStep::DisplayGroup, 0};

// The MDI window commands of the Window menu.
void RegisterWindowCommands(zyl::CommandRouter &router, CMainYVDFrame *frame) {
    router.on(57650, [frame](int) {
        frame->MdiArea()->cascadeSubWindows();
        return true;
    });
    router.on(57651, [frame](int) {
        frame->MdiArea()->tileSubWindows();
        return true;
    });
    // Tile Horizontally: the windows stacked one above the other, each as wide as the area.
    router.on(57652, [frame](int) {
        QMdiArea *area = frame->MdiArea();
        const auto windows = area->subWindowList();
        if (windows.isEmpty())
            return true;
        const int height = area->viewport()->height() / static_cast<int>(windows.size());
        int top = 0;
        for (QMdiSubWindow *window : windows) {
            window->showNormal();
            window->setGeometry(0, top, area->viewport()->width(), height);
            top += height;
        }
        return true;
    });
}

void RegisterModuleButtons(zyl::CommandRouter &router,
                           const std::shared_ptr<const zyl::UpdateRuleContext> &context) {
    static constexpr int kModuleButtons[] = {40011, 40338, 40007, 40008,
                                             40380, 40301, 40009, 40010};
    for (int module = 0; module < 8; ++module)
        router
            .on(kModuleButtons[module],
                [module](int) {
                    frameSetCurrentModule(module);
                    return true;
                })
            .update(zyl::MakeUpdateRule(UpdateRuleKind::U2, context, module));
}

void RegisterBarToggles(zyl::CommandRouter &router,
                        const std::shared_ptr<const zyl::UpdateRuleContext> &context,
                        CMainYVDFrame *frame) {
    for (const int id :
         {40778, 40779, 40794, 41232, 40795, 40796, 40784, 40797, 40798, 40799, 40800, 40801, 40802,
          40803, 40804, 56570, FrameDockPanes::kMetadataToggle, FrameDockPanes::kPropertiesToggle})
        router
            .on(id,
                [frame](int command) {
                    frame->Bars().ToggleBar(command);
                    return true;
                })
            .update(zyl::MakeUpdateRule(UpdateRuleKind::U5, context));
}

} // namespace

void RunCommandTailStep(const CommandTailStep &step) {
    switch (step.kind) {
    case CommandTailStep::DisplayGroup:
        dpSetDisplayFlag(step.group, true);
        break;
    case CommandTailStep::Redraw:
        RequestGraphicsRefresh();
        break;
    case CommandTailStep::Modified:
        SetProjectModifiedFlag(1, true);
        break;
    case CommandTailStep::ModifiedCleared:
        SetProjectModifiedFlag(1, false);
        break;
    case CommandTailStep::FrameAll:
        dpFrameAll();
        break;
    case CommandTailStep::RefreshAll:
        frameRequestModelCombo();
        frameRefreshUnitsLabels();
        break;
    }
}

void RegisterCommonCommands(zyl::CommandRouter &router,
                            std::shared_ptr<const zyl::UpdateRuleContext> context,
                            CMainYVDFrame *frame) {
    router.runTailStep = RunCommandTailStep;
    router.reportNotAvailable = [](int) {
        zyl::mfc::ShowMessage(0, "This command is not available yet.");
    };
    for (const CommonCommandOwner &group : kCommonCommandsToCome)
        for (const int id : group.ids)
            router.notAvailable(id, group.owner);

    const auto enabled = zyl::MakeUpdateRule(UpdateRuleKind::U0, context);
    for (const int id : {40100, 40450})
        router
            .on(id,
                [frame](int) {
                    frame->frameNewProject();
                    return true;
                })
            .update(enabled);
    router
        .on(40093,
            [frame](int) {
                frame->close();
                return true;
            })
        .update(enabled);
    router
        .on(40102,
            [frame](int) {
                frameShowAbout(frame->IsUsingSystemOpenGL());
                return true;
            })
        .update(enabled);
    for (const int id : {40095, 40015})
        router.on(id, [](int) { return true; })
            .update(enabled)
            .tail({kTailAllGroups, kTailRedraw, kTailModified});
    for (const int id : {40091, 40016})
        router
            .on(id,
                [](int) {
                    dpFrameImage(0, 1, 1);
                    return true;
                })
            .update(enabled)
            .tail({kTailRedraw, kTailModified});
    router
        .on(10551,
            [](int) {
                if (zyl::LaSelectDisplayProjection(true, "", true, ""))
                    return false;
                dpFrameAll();
                frameRefreshUnitsLabels();
                SetProjectModifiedFlag(1, true);
                return true;
            })
        .update(enabled);
    router
        .on(10552,
            [](int) {
                RunReprojectAll();
                frameRefreshUnitsLabels();
                return true;
            })
        .update(enabled);
    router
        .on(10553,
            [](int) {
                Pt3d point;
                if (!zyl::LaReprojectSinglePoint(&point, nullptr))
                    return false;
                frameRefreshUnitsLabels();
                return true;
            })
        .update(enabled)
        .tail({{CommandTailStep::DisplayGroup, 95}, kTailFrameAll, kTailRedraw, kTailModified});
    for (const int id : {10564, 40021})
        router
            .on(id,
                [](int) {
                    dpOpenDisplayOptionsForModule();
                    return true;
                })
            .update(enabled);
    router
        .on(10566,
            [](int) {
                dpEditGridOptions();
                return true;
            })
        .update(enabled)
        .tail({kTailRedraw, kTailModified});
    // The film loop commands of the TIN and the 2-D grid.
    for (const int id : {32771, 10509})
        router
            .on(id,
                [](int) {
                    flmRunCommand();
                    return true;
                })
            .update(enabled);
    RegisterWindowCommands(router, frame);
    RegisterElevationCommands(router);
    RegisterModuleButtons(router, context);
    RegisterToolCommands(router, context);
    RegisterDeleteCommands(router);
    RegisterBarToggles(router, context, frame);
    RegisterOutputCommands(router, context);
    RegisterModelComboCommand(router, frame);
}
