#pragma once

// Makes the model current in the current module: the map model, the
// hydrologic model type, or the river model (stored in the active hydraulic
// schematic too, with the river coverages' attributes rebuilt for it). The
// other modules have no model.
void frameSetModuleModel(int model);
