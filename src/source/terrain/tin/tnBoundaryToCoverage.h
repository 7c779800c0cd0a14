#pragma once

struct tinrecord;
namespace zyl {
class coveragerec;
}

// A new coverage "new coverage" of type 17 whose polygons are the TIN's
// boundary loops, each loop as few arcs as possible; the active coverage
// stays as it was. Null when the coverage cannot be made.
void tnBoundaryToCoverage(tinrecord &tin, zyl::coveragerec *&coverage);
