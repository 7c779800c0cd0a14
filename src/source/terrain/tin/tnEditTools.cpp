#include "source/terrain/tin/tnEditTools.h"

#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

#include <iterator>

namespace {

constexpr tnEditTool kTinEditTools[] = {
    {tnToolAddVertices,
     "Add Vertices to the TIN.  (Prompt appears for the z value if the 'confirm z values' toggle "
     "is set in the vertex options).",
     "Add Vertices"},
    {tnToolCreateTriangle,
     "Create a new triangle by selecting three vertices which will be triangulated.",
     "Create Triangle"},
    {tnToolSwapEdges,
     "Swap selected triangle edges.  Triangulation occasionally creates 'pits' which don't "
     "really exist in the landscape.  Swapping edges can help eliminate 'pits.'",
     "Swap triangle edges"},
    {tnToolCreateScatterPoint, "Create a 2D scatter point.", "Create scatter point"},
};

} // namespace

const tnEditTool *tnFindEditTool(int id) {
    for (const tnEditTool &tool : kTinEditTools)
        if (tool.id == id)
            return &tool;
    return nullptr;
}

void tnFinishTinEdit(tinrecord *tin) {
    constexpr int kTinDisplayFlag = 97;
    tnFreeTinContours(tin);
    dpSetDisplayFlag(kTinDisplayFlag, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}
