#include "source/terrain/dem/demrecord.h"

#include "Shared1/latlon/GisSdkLayers.h"
#include "Shared1/latlon/LaLatlon.h"

#include <vector>

namespace zyl::dem {

bool demrecord::ExportThroughGisSdk(const std::string &a_file, unsigned a_format,
                                    std::int32_t a_flags) const {
    const LaCoordinateSystem &current = LaLatlon::CurrentCoordSys();
    const float factor = current.HorizUnits() == 2 ? 1.0f : 0.3048f;
    std::vector<float> grid(static_cast<std::size_t>(numCols) * static_cast<std::size_t>(numRows));
    for (std::int32_t i = 0; i < numRows; ++i)
        for (std::int32_t j = 0; j < numCols; ++j) {
            const demcell &cell = cells[j][numRows - 1 - i];
            const bool written = cell.IsActive() && !(cell.flags & kCellDepression);
            grid[static_cast<std::size_t>(i) * numCols + j] =
                written ? cell.elevation * factor : -9999.0f;
        }
    GmProjection projection;
    current.GetProjection(projection);
    GM_LayerHandle_t layer = 0;
    if (GM_CreateCustomElevGridLayer(nullptr, &projection, xMin, yMax, dx, dy,
                                     static_cast<uint32_t>(numCols), static_cast<uint32_t>(numRows),
                                     grid.data(), GM_GRID_LAYOUT_FLOAT32, -9999.0f, &layer) != 0)
        return false;
    // Elevations scaled by 0.3048 are metres; otherwise they keep the
    // vertical unit (codes 1 and 5 are feet).
    const bool feet = factor == 1.0f && (current.VertUnits() == 1 || current.VertUnits() == 5);
    const int written =
        GM_ExportElevation(a_file.c_str(), static_cast<int>(a_format), layer, nullptr,
                           static_cast<uint32_t>(numCols), static_cast<uint32_t>(numRows),
                           static_cast<uint32_t>(a_flags), feet ? GM_ELEV_UNITS_FEET : 0);
    GM_CloseLayer(layer);
    return written == 0;
}

} // namespace zyl::dem
