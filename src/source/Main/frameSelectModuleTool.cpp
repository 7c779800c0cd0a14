#include "source/Main/frameSelectModuleTool.h"

#include "shared/mfc/AppServices.h"
#include "source/ArcGIS/gisArcMap.h"
#include "source/Main/frameSelectTool.h"

#include <array>

namespace {

constexpr int kRememberedModules = 60;

// One remembered tool command per module number (-1 none), and the module
// whose tool was last chosen here (-1 before the first switch).
struct ModuleToolMemory {
    std::array<int, kRememberedModules> tools{};
    int lastModule = -1;
};

ModuleToolMemory &ToolMemory() {
    static ModuleToolMemory memory;
    return memory;
}

} // namespace

int frameDefaultModuleTool(int module) {
    switch (module) {
    case 0:
    case 1:
        return 40292;
    case 2:
        return 40750;
    case 3:
        return 40073;
    case 4:
        return 40399;
    case 5:
        return gisHasArcMap() ? 40332 : 40333;
    case 6:
        return 40078;
    case 7:
        return 40488;
    default:
        return 40012;
    }
}

void frameSelectModuleTool(int module) {
    ModuleToolMemory &memory = ToolMemory();
    int tool = frameDefaultModuleTool(module);
    if (memory.lastModule == -1)
        memory.tools.fill(-1);
    else if (memory.lastModule < kRememberedModules)
        memory.tools[static_cast<std::size_t>(memory.lastModule)] = frameGetCurrentTool();
    appShowModuleToolBar(module);
    memory.lastModule = module;
    if (module >= 0 && module < kRememberedModules &&
        memory.tools[static_cast<std::size_t>(module)] != -1)
        tool = memory.tools[static_cast<std::size_t>(module)];
    frameSelectTool(tool);
}
