#pragma once

#include <list>

struct bkCrossingNode;
struct tinrecord;
struct trianglelist;
struct vertexrec;

// A breakline: TIN vertices whose consecutive pairs are to become triangle
// edges. Processing inserts vertices into it in place.
using bkBreakline = std::list<vertexrec *>;

// The "TINS" setting that picks the Insert Breakline(s) method.
enum bkBreaklineMethod { bkSubdivide = 0, bkSwap = 1, bkSplit = 2 };

// TIN > Triangles > Insert Breakline(s): forces the current vertex strings
// into the active TIN by the method of the settings, then renumbers the
// vertices, rebuilds the elevation dataset and clears the selections.
// Segments left unforced are reported in one message at the end.
void bkInsertBreaklinesCommand();
// Forces the current vertex strings into the active TIN by swapping; the
// caller renumbers and redraws.
void bkAddSelectedBreaklines();

// Inserts into the breakline every TIN vertex lying on one of its segments.
// Sets the flag when a segment's walk leaves the triangles.
void bkPreProcessBreaklineForSwapping(bkBreakline &breakline, bool &error);
// Each answers the number of segments left unforced. The swap and split
// methods pre-process first and warn "Cannot process breakline." when that
// fails, leaving the TIN unchanged.
int bkProcessBreaklineBySwapping(bkBreakline &breakline, bool &error);
int bkProcessBreakline(tinrecord &tin, bkBreakline &breakline, bool &error);
int bkProcessBreaklineBySubdividing(tinrecord &tin, bkBreakline &breakline);

// The edges the segment from -> to crosses, each with its crossing point (z
// along the crossed edge), in reverse walking order; nodes from the pool.
bkCrossingNode *bkListCrossedEdges(vertexrec *from, vertexrec *to);
// One segment forced by splitting every crossed edge at its crossing.
// False when a crossing could not become a vertex.
bool bkSplitCrossedEdges(tinrecord &tin, vertexrec *from, vertexrec *to);
// One segment forced by swapping crossed diagonals; false when a whole pass
// swapped nothing and the segment stays unforced.
bool bkSwapCrossedEdges(vertexrec *from, vertexrec *to);
// Inside, or within the shared XY tolerance outside, the circle whose
// diameter is a-b.
bool bkIsVertexEncroaching(const vertexrec *v, const vertexrec *a, const vertexrec *b);
