#pragma once

struct vertexrec;

// The interactive move of a vertex of the active scatter set (outside the
// terrain data module, while one is active) or of the active TIN. Locked
// vertices and any current dataset but the elevation dataset refuse it with
// a message. The vertex becomes the only selected vertex and follows the
// mouse with its symbol and the edges to its neighbours, never to a place
// that would fold one of its triangles. On release in the terrain data
// module: dropped on another vertex it stays with an error message; a
// triangulated vertex frees the TIN's contours and their labels; an
// untriangulated one dropped inside the triangulation may be inserted into
// it when the user agrees. The TIN (or scatter) lists are then rebuilt.
void dpDragVertex(vertexrec *vertex, bool snap);
