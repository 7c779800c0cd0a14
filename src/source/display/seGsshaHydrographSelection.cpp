#include "source/display/seGsshaHydrographSelection.h"

#include "shared/plot/EPlotHydrograph.h"
#include "shared/plot/hgHydrographIcons.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"

namespace {

constexpr int kSeGridModule = 6;
constexpr int kSeIconGap = 3;

} // namespace

bool sePickGsshaHydrograph(const Pt2i &a_click, bool a_shift, bool a_doubleClick,
                           const Pt3d &a_location, int a_index) {
    const Pt2i anchor = seScreenPixel(a_location);
    const Pt2i lower(anchor.x + kSeIconGap, anchor.y - HydrographIconHeight - kSeIconGap);
    const Pt2i upper(anchor.x + HydrographIconWidth + kSeIconGap, anchor.y - kSeIconGap);
    if (!sePixelInBox(a_click, lower, upper))
        return false;
    seToggleGsshaHydrograph(a_index, !a_shift);
    dpSetRedrawNeeded();
    if (a_doubleClick)
        EPlotHydrographOpenNew();
    return true;
}

void sePickGsshaHydrographs(const Pt2i &a_click, bool a_shift, bool a_doubleClick) {
    gsshaoutputlocations project;
    bool hit = false;
    if (g_displayhydroicons && frameGetCurrentModule() == kSeGridModule &&
        gssha::EModelControl::GetOutputLocations(project)) {
        for (std::size_t index = 0; index < project.locations.size(); ++index)
            hit |= sePickGsshaHydrograph(a_click, a_shift, a_doubleClick, project.locations[index],
                                         static_cast<int>(index));
        if (project.locations.empty() && project.hasOutlet)
            hit = sePickGsshaHydrograph(a_click, a_shift, a_doubleClick, project.outlet, 0);
    }
    if (!hit)
        seBeepOnMiss();
}

bool seBoxSelectGsshaHydrographs(const Pt2i &a_click, const std::map<int, Pt3d> &a_locations) {
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(a_click, lower, upper))
        return false;
    bool inside = false;
    for (const auto &[index, location] : a_locations) {
        const Pt2i anchor = seScreenPixel(location);
        const Pt2i centre(anchor.x + HydrographIconWidth / 2 + kSeIconGap,
                          anchor.y - HydrographIconHeight / 2 - kSeIconGap);
        if (!sePixelInBox(centre, lower, upper))
            continue;
        seToggleGsshaHydrograph(index, false);
        inside = true;
    }
    if (inside) {
        dpSetRedrawNeeded();
        EPlotHydrographOpenNew();
    }
    return inside;
}
