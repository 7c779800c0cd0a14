#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace zyl {
struct Font;
}

// The drawing objects the user draws over the data: map lines, rectangles,
// ovals and texts. They carry no model meaning. Holds what their drawing
// reads until their tools, dialogs and map-file cards arrive.

enum MapDrawKind { MapLineKind = 0, MapRectKind = 1, MapOvalKind = 2, MapTextKind = 3 };
// A rectangle or oval with this pattern is not filled.
constexpr int mwNoFillPattern = 999;

struct MapLineVertex {
    Pt3d location;
    bool selected = false;
};

// One record layout for every kind; the fields of other kinds stay unused.
struct MapDrawObject {
    bool selected = false;
    int kind = MapLineKind;
    // Line and outline colour, text colour.
    zyl::Color4 color;
    int width = 1;
    int style = 0;
    // Lines: 0 no head, 1 a head at the last vertex, 2 at the first, 3 both;
    // the head's half-width and length in pixels (0 or less: derived).
    int arrowType = 0;
    int arrowWidth = 0;
    int arrowLength = 0;
    // Lines: from the last point entered back to the first.
    std::vector<MapLineVertex> vertices;
    // Rectangles and ovals: the fill and the corners C1 to C4 in world
    // coordinates, in the order (x1, y1), (x1, y2), (x2, y2), (x2, y1).
    int fillPattern = mwNoFillPattern;
    zyl::Color4 fillColor;
    std::array<Pt3d, 4> corners{};
    // Texts: the world point the text is centred on, its font and the
    // filled box drawn behind it.
    Pt3d location;
    std::string text;
    std::shared_ptr<zyl::Font> font;
    bool box = false;
    zyl::Color4 boxColor;
};

// Each list draws from its head, so later objects cover earlier ones.
extern std::list<MapDrawObject> g_maplines;
// Rectangles and ovals.
extern std::list<MapDrawObject> g_maprects;
extern std::list<MapDrawObject> g_maptexts;

void mwFreeAllMapObjects();

// The corners of an arrow head with its tip at `tip` pointing away from
// `other` (pixels): length 10 % of the segment and half-width 0.3 x length
// when not given. False when the segment is not longer than the head and
// than 3 pixels.
bool mwArrowHeadCorners(const Pt3d &tip, const Pt3d &other, int length, int halfWidth,
                        std::array<Pt3d, 3> &corners);

// The 73 points of an ellipse ring in 5-degree steps, the last repeating
// the first.
std::vector<Pt3d> mwEllipseRing(double centreX, double radiusX, double centreY, double radiusY,
                                double z);
