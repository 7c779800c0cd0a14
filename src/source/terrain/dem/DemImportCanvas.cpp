#include "source/terrain/dem/DemImportCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::optional<std::int64_t> dmiWindowPoints(const dmImportWindowRec &a_window) {
    const auto &rasters = dmImportRasters();
    if (rasters.empty() || !(std::fabs(rasters[0].dx) > 1e-10) ||
        !(std::fabs(rasters[0].dy) > 1e-10))
        return std::nullopt;
    const double rows = (a_window.north - a_window.south) / std::fabs(rasters[0].dy) + 1;
    const double cols = (a_window.east - a_window.west) / std::fabs(rasters[0].dx) + 1;
    // A window typed far beyond any raster is still counted, not overflowed.
    const double limit = 9e18;
    if (!(std::fabs(rows * cols) < limit))
        return std::nullopt;
    return static_cast<std::int64_t>(rows) * static_cast<std::int64_t>(cols);
}

std::int64_t dmiClippedPoints(const dmImportWindowRec &a_window, std::int32_t a_thinning) {
    const auto points = dmiWindowPoints(a_window);
    if (!points)
        return 0;
    const std::int64_t thinning = std::clamp(a_thinning, 1, 100);
    return std::llabs(*points) / (thinning * thinning);
}

std::int32_t dmImportCanvasMapping::ToPixelX(double a_x) const {
    return static_cast<std::int32_t>((a_x - viewXMin) * scale + offsetX);
}

std::int32_t dmImportCanvasMapping::ToPixelY(double a_y) const {
    return static_cast<std::int32_t>((a_y - viewYMin) * scale + offsetY);
}

double dmImportCanvasMapping::ToWorldX(std::int32_t a_pixel) const {
    return (a_pixel - offsetX) / scale + viewXMin;
}

double dmImportCanvasMapping::ToWorldY(std::int32_t a_pixel) const {
    return (a_pixel - offsetY) / scale + viewYMin;
}

dmImportCanvasMapping dmiCanvasMapping(const dmImportWindowRec &a_window, std::int32_t a_width,
                                       std::int32_t a_height) {
    dmImportCanvasMapping mapping;
    const dmImportWindowRec rasters = dmiUnionOfRasters();
    mapping.viewXMin = std::min(rasters.west, a_window.west);
    mapping.viewXMax = std::max(rasters.east, a_window.east);
    mapping.viewYMin = std::min(rasters.south, a_window.south);
    mapping.viewYMax = std::max(rasters.north, a_window.north);
    const double width = mapping.viewXMax - mapping.viewXMin;
    const double height = mapping.viewYMax - mapping.viewYMin;
    const double sx = (a_width - 10) / width, sy = (a_height - 10) / height;
    // A view of no extent or beyond the pixel range is drawn at scale 1.
    const auto pixel = [](double a_value) {
        return std::isfinite(a_value) && std::fabs(a_value) < 1e9
                   ? static_cast<std::int32_t>(a_value)
                   : 0;
    };
    if (sx > sy) {
        mapping.scale = sy;
        mapping.offsetX = pixel(((a_width - 10) - width * sy) / 2 + 5);
        mapping.offsetY = 5;
    } else {
        mapping.scale = sx;
        mapping.offsetX = 5;
        mapping.offsetY = pixel(((a_height - 10) - height * sx) / 2 + 5);
    }
    if (!std::isfinite(mapping.scale) || mapping.scale <= 0)
        mapping.scale = 1.0;
    mapping.west = pixel((a_window.west - mapping.viewXMin) * mapping.scale + mapping.offsetX);
    mapping.east = pixel((a_window.east - mapping.viewXMin) * mapping.scale + mapping.offsetX);
    mapping.south = pixel((a_window.south - mapping.viewYMin) * mapping.scale + mapping.offsetY);
    mapping.north = pixel((a_window.north - mapping.viewYMin) * mapping.scale + mapping.offsetY);
    return mapping;
}

void DemWindowDrag::ButtonDown(const dmImportCanvasMapping &a_mapping, std::int32_t a_x,
                               std::int32_t a_y, std::int32_t a_canvasHeight) {
    m_west = std::abs(a_x - a_mapping.west) < 8;
    m_east = std::abs(a_x - a_mapping.east) < 8;
    m_south = std::abs(a_canvasHeight - a_mapping.south - a_y) < 8;
    m_north = std::abs(a_canvasHeight - a_mapping.north - a_y) < 8;
    m_moving = !(m_west || m_east || m_south || m_north);
    m_lastX = a_x;
    m_lastY = a_y;
}

bool DemWindowDrag::Move(dmImportCanvasMapping &a_mapping, std::int32_t a_x, std::int32_t a_y) {
    if (!(m_moving || m_west || m_east || m_south || m_north))
        return false;
    const std::int32_t shiftX = a_x - m_lastX, shiftY = m_lastY - a_y;
    if (m_moving || m_west)
        a_mapping.west += shiftX;
    if (m_moving || m_east)
        a_mapping.east += shiftX;
    if (m_moving || m_south)
        a_mapping.south += shiftY;
    if (m_moving || m_north)
        a_mapping.north += shiftY;
    m_lastX = a_x;
    m_lastY = a_y;
    return true;
}

bool DemWindowDrag::ButtonUp(const dmImportCanvasMapping &a_mapping, dmImportWindowRec &a_window) {
    if (!(m_moving || m_west || m_east || m_south || m_north))
        return false;
    if (m_moving || m_west)
        a_window.west = a_mapping.ToWorldX(a_mapping.west);
    if (m_moving || m_east)
        a_window.east = a_mapping.ToWorldX(a_mapping.east);
    if (m_moving || m_south)
        a_window.south = a_mapping.ToWorldY(a_mapping.south);
    if (m_moving || m_north)
        a_window.north = a_mapping.ToWorldY(a_mapping.north);
    m_moving = m_west = m_east = m_south = m_north = false;
    return true;
}
