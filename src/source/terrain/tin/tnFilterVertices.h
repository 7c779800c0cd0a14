#pragma once

#include <vector>

struct tinrecord;
struct vertexrec;
struct vertexset;

// TIN > Filter: thins the active TIN by deleting vertices whose removal turns
// the surface by less than the maximum filter angle of the TIN options; only
// the selected vertices are candidates when some are selected. Each vertex's
// `mark` is the working mark: 1 candidate, bit 2 marked for deletion. False
// after a refusal message, with the TIN unchanged.
bool tnFilterVertices(tinrecord *tin);
// True when no vertex lies on two boundary loops. Leaves the marks of the
// boundary vertices visited at 1, all others at 0.
bool vrCheckBoundaryLoops(vertexset &vertices);
// Deletes the vertices with bit 2 in their mark, keeping the remaining
// triangles or triangulating the TIN again afterwards, and drops them from
// the candidates. Answers how many were marked.
int tnDeleteFilteredVertices(tinrecord &tin, bool keepTriangulation,
                             std::vector<vertexrec *> &candidates);
// Without selected TIN vertices every mark becomes `mark` and 0 is returned;
// otherwise the candidates become the selected vertices in selection order,
// each marked `mark` and every other vertex 0, and their number is returned.
int vrMarkFilterCandidates(vertexset &vertices, unsigned char mark,
                           std::vector<vertexrec *> &candidates);
// The first vertex with mark exactly 1 stepping backwards along the boundary
// from the TIN's first boundary vertex; null when the loop has none.
vertexrec *vrFirstBoundaryCandidate(tinrecord &tin);
// The nearest vertex with mark exactly 1 along the vertex's boundary loop,
// backwards or forwards; null when the walk comes back to the vertex.
vertexrec *vrBoundaryCandidateBefore(const vertexrec *vertex);
vertexrec *vrBoundaryCandidateAfter(const vertexrec *vertex);
// The cosine of the turn at p between q-p and p-r in (x, y, activeValue),
// snapped to 1 and -1 within 1e-5.
double vrTurnCosine(const vertexrec *q, const vertexrec *p, const vertexrec *r);
