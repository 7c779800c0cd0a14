#include "shared/contours/cnFreeContourLists.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

constexpr int kTinContoursFlag = 14;
constexpr int kGridContoursFlag = 50;
constexpr int kDemContoursFlag = 1;
constexpr int kScatterContoursFlag = 48;
// Each of these marks every legend list; the options dialog sets one per kind.
constexpr int kTinLegendFlag = 84;
constexpr int kDemLegendFlag = 85;
constexpr int kGridLegendFlag = 86;
constexpr int kScatterLegendFlag = 87;

constexpr int kGridLabelKind = 6;

std::unique_ptr<cnContourLabelList> &cnCurrentGridFrameLabels() {
    return fdSetCurrentGridFrame(nullptr)->contourLabels;
}

void cnInvalidateTinContourLabels() {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        tin->contourLabelsValid = false;
        tin->contourLabels.reset();
    }
}

} // namespace

void cnFreeAllContourLists() {
    cnFreeTinContourLists();
    dpSetDisplayFlag(kTinContoursFlag, true);
    if (fdCurrentGrid) {
        fdCurrentGrid->contours.reset();
        dpSetDisplayFlag(kGridContoursFlag, true);
    }
    if (const auto dem = zyl::dem::GetActiveDem())
        dem->contours.reset();
    dpSetDisplayFlag(kDemContoursFlag, true);
    RequestGraphicsRefresh();
}

void cnFreeContoursOfChangedOptions() {
    cnFreeTinContourLists();
    dpSetDisplayFlag(kTinContoursFlag, true);
    dpSetDisplayFlag(kTinLegendFlag, true);
    if (fdCurrentGrid) {
        fdCurrentGrid->contours.reset();
        dpSetDisplayFlag(kGridContoursFlag, true);
        dpSetDisplayFlag(kGridLegendFlag, true);
        fdSetCurrentGridFrame(nullptr)->needsRebuild = true;
    }
    if (const auto dem = zyl::dem::GetActiveDem()) {
        dem->contours.reset();
        dpSetDisplayFlag(kDemContoursFlag, true);
        dpSetDisplayFlag(kDemLegendFlag, true);
    }
    dpSetDisplayFlag(kScatterContoursFlag, true);
    dpSetDisplayFlag(kScatterLegendFlag, true);
}

void cnClearContourLabels(int kind) {
    if (kind == kGridLabelKind)
        cnCurrentGridFrameLabels().reset();
    if (kind < 0 || kind > 2)
        return;
    if (!tnTinList().head) {
        if (const auto dem = zyl::dem::GetActiveDem())
            dem->contourLabels.reset();
        return;
    }
    cnInvalidateTinContourLabels();
}

void cnClearTinContourLabels() {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        tin->contourLabels.reset();
}

bool cnContourLabelListsExist() {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        if (tin->contourLabels)
            return true;
    const auto dem = zyl::dem::GetActiveDem();
    return (dem && dem->contourLabels) || cnCurrentGridFrameLabels();
}

void cnClearTinDemAndGridContourLabels() {
    cnClearTinContourLabels();
    if (const auto dem = zyl::dem::GetActiveDem())
        dem->contourLabels.reset();
    cnCurrentGridFrameLabels().reset();
}

void cnClearAllContourLabels() {
    cnInvalidateTinContourLabels();
    for (const auto &dem : zyl::dem::GetAllDems())
        dem->contourLabels.reset();
}

void cnFreeTinContourLists() {
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        tin->contours.reset();
}
