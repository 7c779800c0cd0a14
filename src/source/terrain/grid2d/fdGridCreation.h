#pragma once

#include "zydf/ZfHid.h"

#include <functional>
#include <memory>
#include <vector>

class fdgridrecord;
struct fdgridparams;

// Making the 2-D grid from creation parameters or from a model data file.

// A new grid with its edges, records and elevation dataset, bound to the
// current grid frame; null when its records cannot be made. The activity
// holds one byte per cell (cell-centred) or node (mesh-centred) in id order,
// 0 for inactive; empty for all active.
std::unique_ptr<fdgridrecord> fdCreateGrid(fdgridparams &params,
                                           const std::vector<unsigned char> &activity);
// Replaces the active grid with one made from the parameters, activates it
// after creation and marks the display and the project. False when no grid
// could be made.
bool fdCreateActiveGrid(fdgridparams &params);
// Activates the new grid inside the record's polygons; for a GSSHA grid
// offers to delete the background DEM.
void fdActivateAfterCreate(fdgridparams &params);
// Reads the grid of the model data file's grid group (its GSSHA form counts
// its coordinates from the origin) into the active grid. True also when the
// user keeps the existing grid; false when the file cannot be read.
bool fdReadGridFromDataFile(zf_hid_t grid, bool gsshaForm);

// The GSSHA model's "changed" mark; the GSSHA dialogs install it.
std::function<void()> &fdGsshaModelChangedHook();
