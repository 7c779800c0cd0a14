#include "source/Main/frameModules.h"

#include "shared/etree/ETreeItem.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/mfc/AppServices.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/tiModelType.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameSelectModuleTool.h"
#include "source/Preferences/stScrollToModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"

namespace {

constexpr int kHydrologicModule = 3;
constexpr int kHydrologicTreeDisplayGroup = 93;

struct FrameModuleState {
    int currentModule = 0;
    int mapModel = 0;
    int riverModel = 1;
    // What frameUpdateModelMenu last chose for.
    int lastModule = -1;
    int lastMapModel = -1;
    int lastHydrologicType = -1;
    int lastRiverModel = -1;
};

FrameModuleState &ModuleState() {
    static FrameModuleState state;
    return state;
}

int ActiveCoverageType(bool &exists) {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    exists = coverage != nullptr;
    return coverage && coverage->atts ? coverage->atts->GetCoverageType() : -1;
}

int ModuleMenu(int module) {
    FrameModuleState &state = ModuleState();
    switch (module) {
    case 1:
        return 1;
    case 2: {
        bool hasCoverage = false;
        const int type = ActiveCoverageType(hasCoverage);
        if (hasCoverage)
            state.mapModel = frameMapModelOfCoverageType(type);
        return frameCoverageTypeMenu(frameCoverageTypeOfMapModel(state.mapModel));
    }
    case 3:
        return frameHydroModelMenu(tiGetCurrentModelType());
    case 4:
        return frameRiverModelMenu(state.riverModel);
    case 5:
        return 7;
    case 6:
        return 5;
    case 7:
        return 6;
    default:
        return 0;
    }
}

} // namespace

int frameModuleState() { return ModuleState().currentModule; }

void frameInitModuleState(int module) { ModuleState().currentModule = module; }

int frameSetCurrentModule(int module) {
    FrameModuleState &state = ModuleState();
    if (module == state.currentModule)
        return -1;
    // The hydrologic tree is drawn differently inside its module.
    if (state.currentModule == kHydrologicModule || module == kHydrologicModule) {
        dpSetDisplayFlag(kHydrologicTreeDisplayGroup, true);
        RequestGraphicsRefresh();
    }
    seClearAllSelections(false);
    state.currentModule = module;
    const int menu = ModuleMenu(module);
    if (stGetScrollToModule()) {
        zyl::ETreeItem *root = ProjectTree::GetModuleRoot(module);
        ProjectTree::EnsureVisible(root);
        ProjectTree::Expand(root, true);
    }
    appLoadMainMenu(menu, false);
    frameSelectModuleTool(module);
    frameStripDebugMenuItem();
    return module;
}

int frameGetMapModel() { return ModuleState().mapModel; }
void frameSetMapModel(int model) { ModuleState().mapModel = model; }
int frameGetRiverModel() { return ModuleState().riverModel; }

void frameSetRiverModel(int model, bool refresh) {
    ModuleState().riverModel = model;
    if (refresh) {
        frameRequestModelCombo();
        frameRefreshUnitsLabels();
    }
}

int frameHydroModelMenu(int type) {
    static constexpr int kMenus[] = {15, 16, 19, 18, 20, 17, 21, 23, 24, 25, 4};
    return type >= 0 && type <= 10 ? kMenus[type] : 3;
}

int frameCoverageTypeMenu(int code) {
    switch (code) {
    case 3:
    case 18:
    case 28:
        return 12;
    case 14:
    case 15:
    case 16:
        return 11;
    case 20:
    case 21:
        return 14;
    case 26:
        return 22;
    case 27:
        return 10;
    case 29:
        return 30;
    default:
        return 2;
    }
}

int frameRiverModelMenu(int model) {
    switch (model) {
    case 2:
        return 26;
    case 3:
        return 8;
    case 4:
        return 27;
    case 5:
        return 28;
    case 6:
        return 29;
    default:
        return 9;
    }
}

int frameMapModelOfCoverageType(int code) {
    switch (code) {
    case 14:
    case 15:
    case 16:
        return 1;
    case 3:
    case 18:
    case 28:
        return 2;
    case 26:
        return 3;
    case 20:
    case 21:
        return 4;
    case 27:
        return 5;
    case 29:
        return 6;
    default:
        return 0;
    }
}

int frameCoverageTypeOfMapModel(int model) {
    static constexpr int kRepresentatives[] = {0, 14, 3, 26, 20, 27, 29};
    return model >= 0 && model <= 6 ? kRepresentatives[model] : 0;
}

void frameUpdateModelMenu() {
    FrameModuleState &state = ModuleState();
    switch (state.currentModule) {
    case 2:
        if (state.mapModel != state.lastMapModel || state.lastModule != 2) {
            state.lastMapModel = state.mapModel;
            appLoadMainMenu(frameCoverageTypeMenu(frameCoverageTypeOfMapModel(state.mapModel)),
                            false);
        }
        break;
    case 3:
        if (tiGetCurrentModelType() != state.lastHydrologicType || state.lastModule != 3) {
            state.lastHydrologicType = tiGetCurrentModelType();
            appLoadMainMenu(frameHydroModelMenu(state.lastHydrologicType), false);
        }
        break;
    case 4:
        if (state.riverModel != state.lastRiverModel || state.lastModule != 4) {
            state.lastRiverModel = state.riverModel;
            appLoadMainMenu(frameRiverModelMenu(state.riverModel), false);
        }
        break;
    default:
        break;
    }
    state.lastModule = state.currentModule;
}

void frameSyncMapModel() {
    bool hasCoverage = false;
    const int type = ActiveCoverageType(hasCoverage);
    if (hasCoverage)
        ModuleState().mapModel = frameMapModelOfCoverageType(type);
    frameUpdateModelMenu();
    frameRequestModelCombo();
    frameRefreshUnitsLabels();
}

std::function<void()> &frameStripDebugMenuItemHook() {
    static std::function<void()> hook;
    return hook;
}

void frameStripDebugMenuItem() {
    if (const auto &hook = frameStripDebugMenuItemHook())
        hook();
}
