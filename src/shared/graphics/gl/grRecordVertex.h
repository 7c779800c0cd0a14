#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// Recording of drawn geometry: while the switch is on, every vertex handed to
// grRecordVertex reaches the recording target. It emits no vertex itself;
// the caller draws it. Off, with no target, at start.

void grRecordVertex(Pt3d point);
void grSetVertexRecording(bool on);
bool grIsVertexRecording();
// An empty target receives nothing.
void grSetVertexRecordTarget(std::function<void(const Pt3d &)> target);
