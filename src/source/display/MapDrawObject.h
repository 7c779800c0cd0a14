#pragma once
// The drawing objects the user draws over the data: map lines, rectangles,
// ovals and texts, in three lists whose head is drawn first. Holds what the
// selection highlights read until the objects' own tools arrive.
#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <string>

struct MapLineVertex {
    double x = 0, y = 0, z = 0;
    unsigned char selected = 0;
    MapLineVertex *next = nullptr;
    MapLineVertex *previous = nullptr;
};

struct MapDrawObject {
    enum Kind : std::int32_t { Line = 0, Rectangle = 1, Oval = 2, Text = 3 };

    unsigned char selected = 0;
    std::int32_t kind = Line;
    // Line and outline colour; the text colour.
    zyl::Color4 colour;
    MapDrawObject *next = nullptr;
    MapDrawObject *previous = nullptr;
    // Lines: the first vertex.
    MapLineVertex *vertices = nullptr;
    // Rectangles and ovals: C1 to C4 in world coordinates.
    Pt3d corners[4];
    // Texts: the world point at the text's centre, the string and its font.
    Pt3d location;
    std::string text;
    zyl::Font font;
};

// Lines (kind 0), rectangles and ovals (kinds 1 and 2), texts (kind 3).
extern MapDrawObject *g_maplines;
extern MapDrawObject *g_maprects;
extern MapDrawObject *g_maptexts;
