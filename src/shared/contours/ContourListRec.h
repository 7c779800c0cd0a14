#pragma once

// The contour lines an object caches for its active dataset. Holds only what
// is used so far: nothing but its life, since freeing it is what has the
// lines built again.
struct ContourListRec {};
