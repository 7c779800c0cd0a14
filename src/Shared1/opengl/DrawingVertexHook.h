#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {
class LaICoordSys;
}

// The hook every vertex of an imported CAD drawing passes before it goes to
// GL: into the current coordinate system when a transform is installed, to
// the recording of drawn geometry, and relative to the view's origin.

// With a holder, installs its transform to the current display system for a
// drawing pass; null removes it.
void SetVertexTransform(zyl::LaICoordSys *holder);
// The caller draws the vertex as changed.
void PrepareVertex(Pt3d &vertex);
