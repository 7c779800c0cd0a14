#pragma once

#include <functional>

// The eight modules (0 terrain data, 1 drainage, 2 map, 3 hydrologic
// modelling, 4 hydraulic modelling, 5 GIS, 6 2-D grid, 7 2-D scatter), the
// models of the map and river modules, and the main menu each choice shows.
// User-interface thread only.

// Switches to the module and answers it; -1, changing nothing, when it is
// the current one.
int frameSetCurrentModule(int module);
// The module the switches made current (0 at start).
int frameModuleState();
// Sets the current module without a switch, as the frame's creation does.
void frameInitModuleState(int module);

// Map model: 0 none, 1 CE-QUAL-W2, 2 GSSHA, 3 storm drain, 4 river tools,
// 5 sanitary sewer, 6 water distribution.
int frameGetMapModel();
void frameSetMapModel(int model);
// River model: 1 HEC-RAS, 2 SMPDBK, 3 SWMM, 4 KV-9, 5 SWMM sanitary, 6 EPANET.
int frameGetRiverModel();
// With refresh, the model combo box and units labels are refreshed.
void frameSetRiverModel(int model, bool refresh);

// The main menu numbers of the choices, and the map model a coverage type
// code stands for and back.
int frameHydroModelMenu(int type);
int frameCoverageTypeMenu(int code);
int frameRiverModelMenu(int model);
int frameMapModelOfCoverageType(int code);
int frameCoverageTypeOfMapModel(int model);

// Reloads the main menu when the current module's model changed since the
// menu was last chosen here.
void frameUpdateModelMenu();
// The map model follows the active coverage's type, then the menu.
void frameSyncMapModel();

// Removes the "&Debug" item from the current main menu; the main frame
// installs the work.
void frameStripDebugMenuItem();
std::function<void()> &frameStripDebugMenuItemHook();
