#pragma once

#include <cstdint>
#include <memory>

namespace zyl::dem {
class demrecord;
}

// A new DEM, not added to the list, holding the window of a_numCols columns
// and a_numRows rows (-1: the source's count) from (a_firstCol, a_firstRow),
// elevations, flags and drainage data. A window not inside the source is
// refused with a message and gives an empty pointer.
std::shared_ptr<zyl::dem::demrecord> dmCopyDem(const std::shared_ptr<zyl::dem::demrecord> &a_source,
                                               std::int32_t a_firstCol, std::int32_t a_firstRow,
                                               std::int32_t a_numCols, std::int32_t a_numRows);
