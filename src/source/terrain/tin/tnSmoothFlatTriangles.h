#pragma once

struct trianglerec;
struct vertexrec;

// First half of TIN > Triangles > Remove Flat Triangles: every flat triangle
// of the active TIN that is no designated flat is tilted towards the
// neighbours that drain away from it, or gets a vertex at its centroid just
// above or below its plane.
void tnSmoothFlatTriangles();
// Whether the steepest descent across the neighbour leaves it away from the
// shared edge a-b: through another edge below a, or through its third
// corner.
bool trNeighbourDrainsAway(const trianglerec *neighbour, const vertexrec *a, const vertexrec *b);
