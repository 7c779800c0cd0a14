#pragma once

// Whether the program holds an ArcGIS map document. ArcObjects cannot be
// switched on in this program, so no map document is ever opened.
bool gisHasArcMap();
