#include "source/Feature/fnIsValueActive.h"

#include "shared/datasets/fdgridrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

bool fnIsValueActive(int index, const unsigned char *flags, int module) {
    if (!flags || index < 0)
        return false;
    if (module == 0 || module == 7)
        return flags[index] != 0;
    if (module != 6 || !fdCurrentGrid)
        return false;
    if (fdCurrentGrid->type == 1)
        return flags[index] != 0;
    for (const int cell : fdGetNodeCells(fdCurrentGrid, index + 1))
        if (flags[cell - 1])
            return true;
    return false;
}

bool fnIsVectorValueActive(int index, const std::string &flags, int module) {
    return fnIsValueActive(index, reinterpret_cast<const unsigned char *>(flags.data()), module);
}
