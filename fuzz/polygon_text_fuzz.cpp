// A polygon text file read into the lists of a meshing input: every point
// read must come from two numbers of the file, and each polygon gets its own
// hole list.
#include "FuzzTarget.h"

#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("polygons.txt", data, size);
    zyl::MeMultiPolyMesherInput input;
    zyl::meReadPolygons(path, input.oPolys, input.iPolys);
    if (input.oPolys.size() != input.iPolys.size())
        yvd_fuzz::Fail("outer and inner lists differ in length");
    size_t points = 0;
    for (size_t i = 0; i < input.oPolys.size(); ++i) {
        points += input.oPolys[i].size();
        for (const std::vector<Pt3d> &hole : input.iPolys[i])
            points += hole.size();
    }
    // Two numbers and a separator at the least per point.
    if (points * 3 > size + 1)
        yvd_fuzz::Fail("more points than the text holds");
    return 0;
}
