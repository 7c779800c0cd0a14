#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of TIN elements, named after their settings keys;
// the last three have no key and are set by the display options pages.
extern zyl::displayattribute g_trianglesatt;
extern zyl::displayattribute g_boundariesatt;
extern zyl::displayattribute g_flattrianglesatt;
extern zyl::displayattribute g_ridgeedgesatt;
extern zyl::displayattribute g_flatridgeedgesatt;
extern zyl::displayattribute g_channeledgesatt;
extern zyl::displayattribute g_flatchanneledgesatt;
extern zyl::displayattribute g_splitflowatt;
extern zyl::displayattribute g_pitsatt;
extern zyl::displayattribute g_unlockverticesatt;
extern zyl::displayattribute g_lockverticesatt;
extern zyl::displayattribute g_tinvertexnumberdisplayatt;
extern zyl::displayattribute g_tintrianglenumberdisplayatt;
extern zyl::displayattribute g_terminiatt;
extern zyl::displayattribute g_channelnetworkatt;
extern zyl::displayattribute g_allverticesatt;
extern zyl::displayattribute g_vertexnameatt;
extern zyl::displayattribute g_flowpathatt;
// The boundaries between drainage units; hidden until the settings or a
// page show them.
extern zyl::displayattribute g_drainageunitsatt;
// The basins' cells or triangles coloured by flow distance; hidden until
// the settings or a page show them.
extern zyl::displayattribute g_flowdistanceatt;
// The triangles' circumcircles in plan view; hidden until the settings or a
// page show them.
extern zyl::displayattribute g_circumcirclesatt;
// The vertices' elevations written beside them; hidden until the settings or
// a page show them.
extern zyl::displayattribute g_elevationsatt;

// TIN vectors and the texture map; no settings key yet.
extern zyl::displayattribute g_tinvectorsatt;
extern zyl::displayattribute g_tintexturemap;

// TIN drainage display without settings keys, set by the display options
// pages: outlet names, basin fills, pipes, the four traced flow paths (line
// attributes) and the number of triangles a flow path is traced through.
extern zyl::displayattribute g_termininameatt;
extern zyl::displayattribute g_filldrainageunitsatt;
extern zyl::displayattribute g_pipeatt;
extern zyl::displayattribute g_downoveratt;
extern zyl::displayattribute g_downchannelatt;
extern zyl::displayattribute g_upoveratt;
extern zyl::displayattribute g_upchannelatt;
extern int g_numflowtris;
// Whether TIN drainage basins are filled with their own patterns.
extern bool g_displaytinbasinpatterns;

// How close two elevations are to count as flat: a billionth of the data's
// elevation range, at least 1e-6, set by the framing of the view.
extern double dpElevationTolerance;
