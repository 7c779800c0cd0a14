#include "shared/general/gl/gnDrawMarker.h"

#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "shared/graphics/gl/grSymbolsAndText.h"

#include <initializer_list>
#include <utility>

namespace {

using MarkerCorner = std::pair<double, double>;

void DrawMarkerPath(std::initializer_list<MarkerCorner> corners) {
    const MarkerCorner &first = *corners.begin();
    grMoveTo(first.first, first.second);
    for (auto it = corners.begin() + 1; it != corners.end(); ++it)
        grLineTo(it->first, it->second);
}

void FillMarkerPolygon(std::initializer_list<MarkerCorner> corners) {
    double points[4][2];
    int n = 0;
    for (const MarkerCorner &corner : corners) {
        points[n][0] = corner.first;
        points[n][1] = corner.second;
        ++n;
    }
    grDrawPolygon(n, points);
}

} // namespace

void gnDrawMarker(const double point[2], int shape, int size) {
    grSetLineStyle(0, 2);
    const double h = static_cast<int>(size * 0.5);
    const double x = point[0], y = point[1];
    const int cornerX = static_cast<int>(x) - static_cast<int>(h);
    const int cornerY = static_cast<int>(y) - static_cast<int>(h);
    switch (shape) {
    case 0:
        grSetPointSize(h);
        grDrawPointAt2D(x, y, 1);
        break;
    case 1:
        grFillRect(cornerX, cornerY, size, size);
        break;
    case 2:
        FillMarkerPolygon({{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}});
        break;
    case 3:
        FillMarkerPolygon({{x, y - h}, {x + h, y + h}, {x - h, y + h}});
        break;
    case 4:
        DrawMarkerPath({{x, y - h}, {x, y + h}});
        DrawMarkerPath({{x - h, y}, {x + h, y}});
        break;
    case 5:
        grFrameEllipse(cornerX, cornerY, size, size);
        break;
    case 6:
        DrawMarkerPath(
            {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}});
        break;
    case 7:
        DrawMarkerPath({{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}, {x, y - h}});
        break;
    case 8:
        DrawMarkerPath({{x, y - h}, {x + h, y + h}, {x - h, y + h}, {x, y - h}});
        break;
    case 9:
        DrawMarkerPath({{x - h, y - h}, {x + h, y + h}});
        DrawMarkerPath({{x + h, y - h}, {x - h, y + h}});
        break;
    default:
        break;
    }
}
