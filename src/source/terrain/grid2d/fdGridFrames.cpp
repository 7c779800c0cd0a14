#include "source/terrain/grid2d/fdGridFrames.h"

fdgridframe *fdSetCurrentGridFrame(fdgridframe *frame) {
    static fdgridframe defaultFrame;
    static fdgridframe *current = &defaultFrame;
    if (frame)
        current = frame;
    return current;
}
