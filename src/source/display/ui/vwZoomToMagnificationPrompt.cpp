#include "source/display/ui/vwZoomToMagnificationPrompt.h"

#include "Shared1/opengl/View.h"
#include "shared/general/ui/gnValuePrompts.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

bool vwZoomToMagnificationPrompt() {
    double zMagnification = vwGetZMagnification();
    if (!gnGetDoubleFromUser(&zMagnification, 8, 0.0, 1000.0, "Enter the Z magnification factor",
                             "Z Magnification"))
        return true;
    vwSetZMagnification(zMagnification);
    stSetZMagnificationPref(zMagnification);
    if (fdCurrentGrid)
        fdSetCurrentGridFrame(nullptr)->needsRebuild = true;
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        tnFreeTinContours(tin);
    return false;
}
