#pragma once

#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DtedTable.h"

#include <optional>
#include <string>

// DTED rasters: the header block, the corners in UTM and the data records.

// The level digit of the first DTED raster of the running import.
char &dmDtedLevel();
// The count that DTED grids of a level are built in multiples of.
std::int32_t dmiDtedLevelMultiple(char a_level);
// 1 when the header was read; opens the file into a_entry.
int dmiReadDTEDHeader(const std::string &a_path, demheaderrec &a_header, dmDtedEntry &a_entry);
int dmiReadDTEDHeaderBlock(dmDtedEntry &a_entry);
// A corner DDMMSSH / DDDMMSSH to UTM in a_zone (chosen from this corner when
// -1).
void dmiDTEDCornerToProject(const char *a_latitude, const char *a_longitude, double &a_x,
                            double &a_y, int &a_zone);
// Reads record a_index into the entry's buffer; false after reporting
// "Error reading record %d".
bool dmiReadDTEDRecord(dmDtedEntry &a_entry, std::int32_t a_index);
// Elevation a_post of the record in the buffer; DTED heights are
// sign-magnitude, and the void code comes back empty.
std::optional<float> dmiDtedElevation(const dmDtedEntry &a_entry, std::int32_t a_post);
