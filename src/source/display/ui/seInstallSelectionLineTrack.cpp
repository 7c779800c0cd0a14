#include "source/display/ui/seInstallSelectionLineTrack.h"

#include "Shared1/mfc/controls/RubberBand.h"
#include "source/display/seTriangleSelection.h"

void seInstallSelectionLineTrack() {
    seTrackSelectionLineHook() = [](const Pt2i &start, Pt2i &end) {
        zyl::zyl_interacts::rubber_band::Arrow line(start);
        line.drawHead = false;
        if (!line.Track(false))
            return false;
        end = line.tip;
        return true;
    };
}
