#include "source/display/dpTinElevationLabels.h"

#include "Shared1/util/StringPrintf.h"
#include "source/terrain/tin/tinrecord.h"

std::vector<dpScreenLabel> dpTinVertexElevationLabels(const tinrecord &tin) {
    std::vector<dpScreenLabel> labels;
    for (const vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next) {
        dpScreenLabel label;
        StringPrintf(label.text, "%1.2f", PrintfArg(vertex->z));
        label.anchor = dpWorldToScreenPoint(Pt3d(vertex->x, vertex->y, vertex->z));
        labels.push_back(std::move(label));
    }
    return labels;
}
