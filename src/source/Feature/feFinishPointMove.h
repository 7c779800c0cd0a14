#pragma once

struct fpointrec;

// After a feature point was dragged to its new location: the label places of
// the arcs it belongs to (a node's arcs, or the arc of a vertex) follow it,
// and the feature lists are marked for rebuilding (display flags 68 and 73,
// and 77 when the point belongs to a rain gage coverage).
void feFinishPointMove(fpointrec *a_point);
