#include "source/Hydrology/StreamCellSnap.h"

std::function<void(Pt3d &)> &dmSnapToStreamCellHook() {
    static std::function<void(Pt3d &)> hook;
    return hook;
}

void dmSnapToStreamCell(Pt3d &a_location) {
    if (const auto &hook = dmSnapToStreamCellHook())
        hook(a_location);
}
