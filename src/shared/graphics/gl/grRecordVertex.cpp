#include "shared/graphics/gl/grRecordVertex.h"

namespace {

struct VertexRecording {
    bool on = false;
    std::function<void(const Pt3d &)> target;
};

VertexRecording &TheVertexRecording() {
    static VertexRecording recording;
    return recording;
}

} // namespace

void grRecordVertex(Pt3d point) {
    const VertexRecording &recording = TheVertexRecording();
    if (recording.on && recording.target)
        recording.target(point);
}

void grSetVertexRecording(bool on) { TheVertexRecording().on = on; }

bool grIsVertexRecording() { return TheVertexRecording().on; }

void grSetVertexRecordTarget(std::function<void(const Pt3d &)> target) {
    TheVertexRecording().target = std::move(target);
}
