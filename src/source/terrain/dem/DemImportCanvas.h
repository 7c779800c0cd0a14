#pragma once

#include "source/terrain/dem/DemImportState.h"

#include <cstdint>
#include <optional>

// The arithmetic of the import dialog: its point counts, the mapping of its
// canvas and the dragging of the window's edges there, free of any window.

// int((north - south)/|dy| + 1) * int((east - west)/|dx| + 1) with the first
// listed raster's spacing; empty without rasters or with a spacing of 0.
std::optional<std::int64_t> dmiWindowPoints(const dmImportWindowRec &a_window);
// The clipped/thinned count: the window's points divided by the thinning
// factor squared (0 without rasters).
std::int64_t dmiClippedPoints(const dmImportWindowRec &a_window, std::int32_t a_thinning);

// Pixel positions of the canvas, y counted up from its bottom.
struct dmImportCanvasMapping {
    double viewXMin = 0, viewYMin = 0, viewXMax = 1, viewYMax = 1;
    std::int32_t offsetX = 0, offsetY = 0;
    double scale = 1.0;
    std::int32_t west = 0, north = 0, east = 0, south = 0;

    std::int32_t ToPixelX(double a_x) const;
    std::int32_t ToPixelY(double a_y) const;
    double ToWorldX(std::int32_t a_pixel) const;
    double ToWorldY(std::int32_t a_pixel) const;
};

// The view holds the rasters and the window, scaled alike in x and y into a
// canvas of a_width x a_height pixels with a margin of 5.
dmImportCanvasMapping dmiCanvasMapping(const dmImportWindowRec &a_window, std::int32_t a_width,
                                       std::int32_t a_height);

// A drag on the canvas: edges within 8 pixels of the press move, else the
// whole window.
class DemWindowDrag {
  public:
    void ButtonDown(const dmImportCanvasMapping &a_mapping, std::int32_t a_x, std::int32_t a_y,
                    std::int32_t a_canvasHeight);
    // Moves the grabbed edge pixels; false when nothing is being dragged.
    bool Move(dmImportCanvasMapping &a_mapping, std::int32_t a_x, std::int32_t a_y);
    // The window with the moved edges; false when nothing was dragged.
    bool ButtonUp(const dmImportCanvasMapping &a_mapping, dmImportWindowRec &a_window);

  private:
    bool m_moving = false;
    bool m_west = false, m_east = false, m_south = false, m_north = false;
    std::int32_t m_lastX = 0, m_lastY = 0;
};
