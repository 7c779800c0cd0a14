#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <cstdint>
#include <memory>

// When the hydrologic tree is drawn: 0 only in the hydrologic modelling
// module, 1 always, 2 never (settings section "HEC-1").
extern int g_displaytree;

// The river schematic's attributes.
extern zyl::displayattribute g_rivhydschematt;
extern zyl::displayattribute g_rivhydschlineatt;
extern zyl::displayattribute g_rivhydrchnameatt;
extern zyl::displayattribute g_rivhydxsecnameatt;
extern zyl::displayattribute g_rivhydbcatt;
extern zyl::displayattribute g_rivhydiconatt;
extern zyl::displayattribute g_rivhydgeolineatt;
// The river schematic's symbols of cross sections, reaches, links and nodes.
extern zyl::displayattribute g_rivhydxsecicon;
extern zyl::displayattribute g_rivhydreachicon;
extern zyl::displayattribute g_rivhydlinkicon;
extern zyl::displayattribute g_rivhydnodeicon;

// The constructor's defaults, not shown: the start of the attributes whose
// elements stay off until the settings or a display options page show them.
zyl::displayattribute dpHiddenDisplayAttribute();
// A hidden attribute of a kind in one of the reserved colours, with its
// kind's two numbers (radius, width and style, ...).
zyl::displayattribute dpHiddenGridAttribute(int type, int reservedColour, int a, int b);
// The same, shown.
zyl::displayattribute dpShownReservedAttribute(int type, int reservedColour, int a, int b);

// Fills a temporary attribute: type and colour bytes, then by type a point's
// radius (b), a line's style (a) and width (b) or a symbol (a) and its size
// (b). The shown flag, the font and the other values stay.
void dpInitDisplayAttribute(zyl::displayattribute &attribute, int type, std::uint8_t red,
                            std::uint8_t green, std::uint8_t blue, std::uint8_t fourth, int a,
                            int b);

// Whether the hydrologic tree is drawn in the current module.
bool dpGetDrawModeFlags();

// The river schematic attribute of a display code; none for codes without.
zyl::displayattribute *dpGetRiverSchematicAttribute(int code);
// Leaves the colour as it is for a code without attribute.
void dpGetRiverSchematicColor(int code, zyl::Color4 &colour);
bool dpIsRiverSchematicShown(int code);
// The width (which = 1) or style (which = 2) of a line attribute, else 0.
int dpGetRiverSchematicLineValue(int code, int which);
// A copy of the attribute's font, or the shared default font.
std::shared_ptr<zyl::Font> dpGetRiverSchematicFont(int code);
// How the river schematic draws its icons: 3 while `g_rivhydiconatt` is on,
// else 0.
int dpRiverIconMode();

// Highlights are drawn in exclusive-or mode with this attribute.
extern zyl::displayattribute g_xoratt;
// Coverages other than the active one are drawn in its colour.
extern zyl::displayattribute g_inactivecoverageatt;

// Drags snap to the drawing grid (settings section "Display Grid").
extern bool g_snaptogrid;
