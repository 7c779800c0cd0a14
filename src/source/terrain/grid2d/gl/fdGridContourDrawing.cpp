#include "source/terrain/grid2d/gl/fdGridContourDrawing.h"

#include "shared/contours/EContoursGlobal.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnBuildContourColors.h"
#include "shared/contours/gl/cnContourDrawing.h"
#include "shared/contours/gl/cnFillContours.h"
#include "shared/contours/gl/cnFillIndexMapCells.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/terrain/grid2d/fdCellContours.h"
#include "source/terrain/grid2d/fdCellFans.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

namespace {

// The shaded-polygon drawing takes (x, y, z, value) rows and a face normal
// after the vertices' normals; the first vertex's stands for the face.
void DrawShadedCellPoly(int count, const std::array<double, 4> *points, const Pt3d *normals) {
    const auto n = static_cast<std::size_t>(count);
    auto rows = std::make_unique<double[][4]>(n);
    std::vector<Pt3d> withFace(normals, normals + n);
    withFace.push_back(normals[0]);
    for (std::size_t v = 0; v < n; ++v)
        for (std::size_t k = 0; k < 4; ++k)
            rows[v][k] = points[v][k];
    grDrawContourPolygon3D(count, rows.get(), withFace.data(), 0, nullptr, 0, true);
}

// Fills the line contours' levels share: the tolerance of the level span.
void SetGridContourTolerance(const ContourListRec &list) {
    if (!list.values.empty())
        cnContourTolerance = (list.values.back().level - list.values.front().level) / 1e9;
}

// The grid's geometric tolerance for joining segments.
constexpr double kGridContourJoinTolerance = 1e-9;

} // namespace

void fdDrawCellPolys(const fdcellpolyset &set) {
    for (const auto *list : {&set.fan, &set.aboveRange, &set.belowRange})
        for (const auto &polygon : *list)
            if (!polygon->points.empty())
                DrawShadedCellPoly(static_cast<int>(polygon->points.size()), polygon->points.data(),
                                   polygon->normals.data());
}

void fdDrawCellFans(fdgridframe *frame) {
    cnContourOptions &options = *cnGetCurrentContourOptions();
    cnEnsureContourColors(options);
    if (!fdPrepareCellFans(frame))
        return;
    if (!options.values.empty())
        cnSetupFillTexture();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const fdCellPolyVisitor draw = [](int count, const std::array<double, 4> *points,
                                      const Pt3d *normals, int,
                                      int) { DrawShadedCellPoly(count, points, normals); };
    const int count = static_cast<int>(frame->cellFans.kinds.size());
    for (int cell = 0; cell < count; ++cell)
        fdForEachCellPoly(frame, cell, draw);
    grSetTransparency(false, 1.0);
    grEndContourTexture();
    grSetPrimitive(0);
}

void fdDrawGridContours(fdgridframe *frame, bool &abort) {
    abort = false;
    if (!frame || !frame->grid)
        return;
    functionrec *dataset = frame->grid->scalarlist.GetActiveFunction();
    if (!dataset || dataset->GetNumTimeSteps() == 0)
        return;
    cnSelectDatasetContourOptions(6, dataset);
    cnContourOptions &options = *cnGetCurrentContourOptions();
    if (!cnCreateContourList(frame->contourList))
        frame->contourList.reset();
    if (g_2Dgridblockstyle != frame->builtBlockStyle)
        frame->needsRebuild = true;
    if (options.contourmethod == 1 || options.contourmethod == 2) {
        if (frame->activeIndexMap)
            cnFillIndexMapCells();
        else
            fdDrawCellFans(frame);
    }
    if (options.contourmethod != 1 && frame->contourList) {
        cnEnsureContourColors(options);
        cnApplyContourLineAttribute(options);
        SetGridContourTolerance(*frame->contourList);
        fdTraceGridContours(frame, abort);
        if (!abort) {
            if (options.contourlabelopts.labelatt.on)
                cnSortContours(*frame->contourList, kGridContourJoinTolerance);
            if (!frame->contourLabels)
                frame->contourLabels = std::make_unique<cnContourLabelList>();
            cnDrawContourList(*frame->contourList, *frame->contourLabels);
        }
    }
    EScatterContourSync().Synchronize(dataset);
}
