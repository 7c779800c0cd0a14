#include "source/terrain/reproject/ReprojectDem.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/BasinFlags.h"
#include "source/display/dpFrameAll.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemNodataCells.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/reproject/ReprojectLattice.h"
#include "source/terrain/tin/DisplayUnits.h"

namespace {

constexpr const char *kDemReprojectError =
    "Error transforming DEM data. Please make sure that the projections chosen are correct.";

void WarnAfterDemReprojection(bool a_hadDrainage) {
    if (featureBasinsComputed) {
        gnShowMessage(gnMessageWarning,
                      a_hadDrainage ? "Basin data, TOPAZ flow direction and flow "
                                      "accumulation data must be recomputed after "
                                      "reprojection."
                                    : "Basin data must be recomputed after reprojection.",
                      false);
        featureBasinsComputed = 0;
    } else if (a_hadDrainage) {
        gnShowMessage(gnMessageWarning,
                      "TOPAZ flow direction and flow accumulation data must be "
                      "recomputed after reprojection.",
                      false);
    }
}

} // namespace

std::shared_ptr<zyl::dem::demrecord>
ReprojectDem(std::shared_ptr<zyl::dem::demrecord> &a_out, const zyl::LaCoordinateSystem &a_from,
             const zyl::LaCoordinateSystem &a_to,
             const std::shared_ptr<zyl::dem::demrecord> &a_dem) {
    using zyl::dem::demrecord;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    a_out = a_dem;
    const demrecord &source = *a_dem;
    const bool wasActive = zyl::dem::GetActiveDem() == a_dem;
    gnProgressBar progress;
    progress.Begin("Performing DEM reprojections...", 0.01, 0, 1);

    const GridLattice lattice{source.GetXMin(), source.GetXMax(), source.GetYMin(),
                              source.GetYMax(), source.GetDx(),   source.GetDy(),
                              source.NumCols(), source.NumRows()};
    GridLattice target;
    if (!ReprojectLatticeCorners(lattice, 1, 0, a_from, a_to, target)) {
        gnShowMessage(gnMessageError, kDemReprojectError, false);
        return a_out;
    }
    auto converted = std::make_shared<demrecord>(
        target.numRows, target.numCols, target.xMax, target.xMin, target.yMax, target.yMin,
        target.dx, target.dy, source.GetName() + " (Converted)", false);

    // A conversion that fails must not leave a DEM of unconverted points.
    const bool allConverted = ConvertLatticeCells(
        lattice, target, a_from, a_to,
        [&source](std::int32_t a_col, std::int32_t a_row, double &a_z) {
            const zyl::dem::demcell &cell = source.cells[a_col][a_row];
            a_z = cell.elevation;
            return cell.IsActive();
        },
        [&converted](std::int32_t, std::int32_t, std::int32_t a_col, std::int32_t a_row,
                     const Pt3d &a_point) {
            converted->cells[a_col][a_row].SetElevation(static_cast<float>(a_point.z));
        },
        [&progress](double a_fraction) { progress.Update(a_fraction); });
    if (!allConverted) {
        gnShowMessage(gnMessageError, kDemReprojectError, false);
        return a_out;
    }

    zyl::dem::AddDem(converted, true);
    const bool hadDrainage = source.HasCellData();
    zyl::dem::DeleteDem(source.GetId());
    if (wasActive)
        zyl::dem::SetActiveDem(converted);
    dmFillNodataCells(converted, false);
    progress.End();
    WarnAfterDemReprojection(hadDrainage);
    a_out = converted;
    return a_out;
}

void ReprojectDemObject(std::shared_ptr<zyl::dem::demrecord> &a_dem, bool a_ask) {
    if (!a_dem) {
        gnShowMessage(gnMessageError, "There is nothing to reproject.", false);
        return;
    }
    zyl::LaCoordinateSystem from(*a_dem->GetCoordSys()->CoordSys());
    zyl::LaCoordinateSystem to(zyl::LaLatlon::CurrentCoordSys());
    if (a_ask) {
        if (!zyl::LaGetReprojection(a_dem->GetXMin(), a_dem->GetXMax(), a_dem->GetYMin(),
                                    a_dem->GetYMax(), from, to, false, "DEM"))
            return;
        LaGetLatlon().SetCurrentCoordSys(to);
    }
    const std::shared_ptr<zyl::dem::demrecord> old = a_dem;
    ReprojectDem(a_dem, from, to, old);
    if (a_dem != old)
        a_dem->GetCoordSys()->ChangeCoordSys(to);
    dpFrameAll();
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}
