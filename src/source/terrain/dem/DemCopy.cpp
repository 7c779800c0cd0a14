#include "source/terrain/dem/DemCopy.h"

#include "shared/general/gen_messages.h"
#include "source/Hydrology/flCopyDemCellData.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>

using zyl::dem::demrecord;

std::shared_ptr<demrecord> dmCopyDem(const std::shared_ptr<demrecord> &a_source,
                                     std::int32_t a_firstCol, std::int32_t a_firstRow,
                                     std::int32_t a_numCols, std::int32_t a_numRows) {
    const demrecord &source = *a_source;
    const std::int32_t cols = a_numCols == -1 ? source.NumCols() : a_numCols;
    const std::int32_t rows = a_numRows == -1 ? source.NumRows() : a_numRows;
    // A window reaching past the source would read cells that do not exist.
    if (a_firstCol < 0 || a_firstRow < 0 || cols < 1 || rows < 1 ||
        cols > source.NumCols() - a_firstCol || rows > source.NumRows() - a_firstRow) {
        dmiShowMessage(gnMessageError, "The window to copy does not lie inside the DEM.");
        return {};
    }
    const double xMin = source.GetXMin() + a_firstCol * source.GetDx();
    const double yMin = source.GetYMin() + a_firstRow * source.GetDy();
    auto copy = std::make_shared<demrecord>(
        rows, cols, xMin + (cols - 1) * source.GetDx(), xMin, yMin + (rows - 1) * source.GetDy(),
        yMin, source.GetDx(), source.GetDy(), source.GetName() + " (Copy)", false);
    for (std::int32_t c = 0; c < cols; ++c) {
        const auto *from = source.cells[a_firstCol + c] + a_firstRow;
        std::copy(from, from + rows, copy->cells[c]);
    }
    flCopyDemCellData(*copy, source, a_firstCol, a_firstRow);
    return copy;
}
