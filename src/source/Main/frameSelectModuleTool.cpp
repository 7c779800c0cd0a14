#include "source/Main/frameSelectModuleTool.h"

#include "shared/mfc/AppServices.h"
#include "source/Main/FrameSenders.h"

void frameSelectModuleTool(int module) {
    appShowModuleToolBar(module);
    frameRequestModelCombo();
    frameRefreshUnitsLabels();
}
