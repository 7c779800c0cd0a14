#include "source/Hydrology/flCopyDemCellData.h"

#include "source/terrain/dem/demrecord.h"

#include <algorithm>

bool flCopyDemCellData(zyl::dem::demrecord &a_destination, const zyl::dem::demrecord &a_source,
                       std::int32_t a_col, std::int32_t a_row) {
    if (!a_source.HasCellData())
        return false;
    if (!a_destination.HasCellData())
        a_destination.AllocCellData();
    for (std::int32_t c = 0; c < a_destination.NumCols(); ++c) {
        const auto *from = a_source.cellData[a_col + c] + a_row;
        std::copy(from, from + a_destination.NumRows(), a_destination.cellData[c]);
    }
    return true;
}
