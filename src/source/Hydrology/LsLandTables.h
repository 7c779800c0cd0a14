#pragma once

// The land use table of the basin attribute computation: the number of land
// uses it holds. No table is read yet, so it holds none.
int LsLandTableCount();
