#include "source/Main/frameSetModuleModel.h"

#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Hydrology/tiModelType.h"
#include "source/Main/frameModules.h"

void frameSetModuleModel(int model) {
    switch (frameModuleState()) {
    case 2:
        frameSetMapModel(model);
        break;
    case 3:
        tiSetModelType(model);
        break;
    case 4:
        if (RivModRivSchematic::EHydraulicSchematic *active = rhSetActiveSchematic(nullptr, false))
            active->model = model;
        frameSetRiverModel(model, false);
        rhModelChanged();
        break;
    default:
        break;
    }
}
