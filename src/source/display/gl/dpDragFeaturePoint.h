#pragma once

struct fpointrec;

// The interactive move of a feature point (node, free point or arc vertex)
// of its coverage: after the projection check of editing, the point becomes
// the only selected point and follows the mouse with a rubber band of its
// symbol and the arc pieces attached to it until the buttons are released.
// Dropped on another point it stays there with the warning "Feature point
// already exists at that location."; the arcs then follow it.
void dpDragFeaturePoint(fpointrec *point, bool snap);
