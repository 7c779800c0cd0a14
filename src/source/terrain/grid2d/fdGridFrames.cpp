#include "source/terrain/grid2d/fdGridFrames.h"

fdgridrecord *fdCurrentGrid = nullptr;

std::vector<fdgridframe *> &fdGridFrameList() {
    static std::vector<fdgridframe *> frames;
    return frames;
}

fdgridframe *fdSetCurrentGridFrame(fdgridframe *frame) {
    static fdgridframe defaultFrame;
    static fdgridframe *current = &defaultFrame;
    if (frame)
        current = frame;
    return current;
}
