#pragma once

namespace zyl {
class coveragerec;
}

// The highlights of the current selection, all drawn in exclusive-or mode or
// with an erasing form, so that drawing them again removes them.

// What the scene draw records into its "selections" list when the
// selections changed, with depth writes on: the selected TIN vertices and
// triangles, the vertex strings, the active coverage's selected features,
// the selected 2-D grid cells (in the 2-D grid module) and node, and the
// selected gages.
void dpBuildSelectionList();
// Draws the current selection's highlights once more, directly: around
// commands that draw on their own, to remove and then restore them.
void dpToggleSelectionHighlights();
// The selected and shown nodes, free points and vertices of the coverage.
void dpHighlightSelectedFeaturePoints(const zyl::coveragerec &coverage);
