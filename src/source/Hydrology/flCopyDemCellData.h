#pragma once

#include <cstdint>

namespace zyl::dem {
class demrecord;
}

// Copies the drainage cell data of the source's window that starts at
// (a_col, a_row) into the destination, allocating it there when missing;
// holds only what the DEM copy uses so far. False when the source has none.
bool flCopyDemCellData(zyl::dem::demrecord &a_destination, const zyl::dem::demrecord &a_source,
                       std::int32_t a_col, std::int32_t a_row);
