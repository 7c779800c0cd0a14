#include "source/terrain/grid2d/gl/fdGridItemDrawing.h"

#include "Shared1/graphics/displayattribute.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/gssha/gsGridCellClasses.h"
#include "source/terrain/grid2d/fdCellFans.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridItems.h"
#include "source/terrain/grid2d/fdGridLattice.h"

#include <functional>
#include <string>

namespace {

bool GridItemDrawable(const fdgridframe *frame) {
    return frame && frame->grid && !frame->grid->cells.empty() && !frame->states.empty();
}

void DrawSpaceSegment(const Pt3d &from, const Pt3d &to) {
    grMoveTo3DPoint(from);
    grLineTo3DPoint(to);
}

// The walkers hand over only segments whose ends are both active.
void DrawWalkedSegment(const fdgridframe *frame, int r1, int c1, int r2, int c2) {
    DrawSpaceSegment(fdLatticeLocation(frame, r1, c1), fdLatticeLocation(frame, r2, c2));
}

// Fills every active cell of a GSSHA class, see-through over the surface.
void DrawCellClass(const fdgridframe *frame, zyl::displayattribute &attribute, double alpha,
                   const std::function<bool(int, int)> &test) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(attribute);
    grSetTransparency(true, alpha);
    grPushPolygonOffset(true);
    const bool depthWasOff = grSetDepthWrite(true);
    for (const auto &[r, c] : fdActiveCellsWhere(
             frame, [&test](int row, int col) { return gssha::IsGridCellOfClass(test, row, col); }))
        fdDrawCellFlat(frame, r, c, attribute);
    grSetDepthWrite(depthWasOff);
    grPushPolygonOffset(false);
    grSetTransparency(false, 1.0);
}

// Each active cell centre's label, its text centred across and moved up or
// down by half its height.
void DrawCellLabels(const fdgridframe *frame, zyl::displayattribute &attribute, int below,
                    const std::function<std::string(int, int)> &text) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(attribute);
    GlDrawStateSaver saver;
    saver.Set(2, 3, false);
    for (int r = 1; r < frame->latticeRows; r += 2)
        for (int c = 1; c < frame->latticeCols; c += 2) {
            if (!fdLatticeIsActive(frame, r, c))
                continue;
            const std::string label = text(r, c);
            float width = 0;
            float height = 0;
            grGetTextExtent(label, &width, &height, nullptr, false);
            grDrawTextOffsetPixels(label, fdLatticeLocation(frame, r, c), 0, nullptr,
                                   static_cast<int>(-width / 2),
                                   static_cast<int>(below * height / 2));
        }
}

} // namespace

void fdDrawLatticeSegment(const fdgridframe *frame, int r1, int c1, int r2, int c2) {
    if (fdLatticeIsActive(frame, r1, c1) && fdLatticeIsActive(frame, r2, c2))
        DrawWalkedSegment(frame, r1, c1, r2, c2);
}

void fdDrawGridLines(const fdgridframe *frame, bool &abort) {
    fdWalkGridLines(
        frame,
        [frame](int r1, int c1, int r2, int c2) { DrawWalkedSegment(frame, r1, c1, r2, c2); },
        abort);
}

void fdDrawGridBoundary(const fdgridframe *frame, bool &abort) {
    fdWalkGridBoundary(
        frame,
        [frame](int r1, int c1, int r2, int c2) { DrawWalkedSegment(frame, r1, c1, r2, c2); },
        abort);
}

void fdDrawBlockGridLines(const fdgridframe *frame) {
    fdWalkBlockGridLines(frame, DrawSpaceSegment);
}

void fdDrawBlockBoundary(const fdgridframe *frame) { fdWalkBlockBoundary(frame, DrawSpaceSegment); }

void fdDrawGridCellsItem(const fdgridframe *frame, bool &abort) {
    abort = false;
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridcellatt);
    if (g_2Dgridblockstyle == 1)
        fdDrawBlockGridLines(frame);
    else
        fdDrawGridLines(frame, abort);
}

void fdDrawGridBoundaryItem(const fdgridframe *frame, bool &abort) {
    abort = false;
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridboundaryatt);
    if (g_2Dgridblockstyle == 1)
        fdDrawBlockBoundary(frame);
    else
        fdDrawGridBoundary(frame, abort);
}

void fdDrawNodes(const fdgridframe *frame) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridnodeatt);
    const int first = frame->dataLocation == 1 ? 1 : 0;
    for (int r = first; r < frame->latticeRows; r += 2)
        for (int c = first; c < frame->latticeCols; c += 2)
            if (fdLatticeIsActive(frame, r, c))
                grDrawPointAtPoint(fdLatticeLocation(frame, r, c), 1);
}

void fdDrawInactiveCells(const fdgridframe *frame) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridinactivecellatt);
    const double z = frame->grid->defaultelev;
    for (int r = 1; r < frame->latticeRows - 1; r += 2)
        for (int c = 1; c < frame->latticeCols - 1; c += 2) {
            if (fdLatticeIsActive(frame, r, c))
                continue;
            Pt3d corners[4];
            fdCellCorners(frame, r, c, z, corners);
            for (int k = 0; k < 4; ++k)
                DrawSpaceSegment(corners[k], corners[(k + 1) % 4]);
        }
}

void fdDrawCellPairEdges(const fdgridframe *frame,
                         const std::vector<std::vector<std::array<int, 4>>> &pairs) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridembankmentedgesatt);
    for (const auto &arcPairs : pairs)
        for (const auto &[i1, j1, i2, j2] : arcPairs) {
            int positions[3][2];
            fdCellPairEdge(i1, j1, i2, j2, positions);
            fdDrawLatticeSegment(frame, positions[0][0], positions[0][1], positions[1][0],
                                 positions[1][1]);
            fdDrawLatticeSegment(frame, positions[1][0], positions[1][1], positions[2][0],
                                 positions[2][1]);
        }
}

void fdDrawElevationLabels(const fdgridframe *frame) {
    DrawCellLabels(frame, g_2Dgridnodalelevationsatt, -1,
                   [frame](int r, int c) { return fdElevationLabelText(frame, r, c); });
}

void fdDrawValueLabels(const fdgridframe *frame) {
    DrawCellLabels(frame, g_2Dgridscalarsatt, 1,
                   [frame](int r, int c) { return fdValueLabelText(frame, r, c); });
}

void fdDrawCellFlat(const fdgridframe *frame, int r, int c, zyl::displayattribute &attribute) {
    const zyl::Color4 colour = attribute.color;
    const Pt3d centre = fdLatticeLocation(frame, r, c);
    for (int k = 0; k < 8; ++k) {
        const int next = (k + 1) % 8;
        const Pt3d triangle[3] = {
            centre,
            fdLatticeLocation(frame, r + fdCellFanRing[next][0], c + fdCellFanRing[next][1]),
            fdLatticeLocation(frame, r + fdCellFanRing[k][0], c + fdCellFanRing[k][1])};
        grFillPolygon3D(3, triangle, nullptr, 1, &colour, false, true);
    }
}

void fdDrawLakeMinCells(const fdgridframe *frame) {
    DrawCellClass(frame, g_2Dgridlakecellsattminarea, 0.45,
                  gssha::GridCellClassServices().lakeMinArea);
}

void fdDrawLakeInitCells(const fdgridframe *frame) {
    DrawCellClass(frame, g_2Dgridlakecellsattinitarea, 0.45,
                  gssha::GridCellClassServices().lakeInitArea);
}

void fdDrawLakeMaxCells(const fdgridframe *frame) {
    DrawCellClass(frame, g_2Dgridlakecellsattmaxarea, 0.45,
                  gssha::GridCellClassServices().lakeMaxArea);
}

void fdDrawWetlandCells(const fdgridframe *frame) {
    DrawCellClass(frame, g_2Dgridwetlandcellsatt, 0.75, gssha::GridCellClassServices().wetland);
}

void fdDrawDepressionCells(const fdgridframe *frame) {
    DrawCellClass(frame, g_2DgridDepressionMaskCellsAtt, 0.75,
                  gssha::GridCellClassServices().depressionMask);
}

void fdDrawFlowVectors(const fdgridframe *frame) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgridflowvectorsatt);
    for (const fdFlowArrow &arrow : fdFlowArrows(frame)) {
        for (const auto &half : arrow.shaft)
            grFillPolygon3D(4, half, nullptr, 0, nullptr, false, true);
        grFillPolygon3D(3, arrow.head, nullptr, 0, nullptr, false, true);
    }
}

void fdDrawDigitalDams(const fdgridframe *frame) {
    if (!GridItemDrawable(frame))
        return;
    dpApplyDisplayAttribute(g_2Dgriddigitaldamsatt);
    int outletRow = -1;
    int outletCol = -1;
    gssha::GetOutletCell(outletRow, outletCol);
    for (const auto &[r, c] : fdDigitalDamCells(frame, outletRow, outletCol))
        grDrawPointAtPoint(fdLatticeLocation(frame, r, c), 0);
}
