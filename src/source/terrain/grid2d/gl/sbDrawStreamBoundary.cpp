#include "source/terrain/grid2d/gl/sbDrawStreamBoundary.h"

#include "shared/graphics/gl/grPen.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/sbStreamBoundary.h"

#include <memory>
#include <utility>

namespace {

void DrawBankSegment(const std::pair<Pt3d, Pt3d> &segment) {
    grMoveTo3DPoint(segment.first);
    grLineTo3DPoint(segment.second);
}

} // namespace

void fdDrawStreamBoundary(fdgridframe *frame) {
    if (!frame)
        return;
    dpApplyDisplayAttribute(g_2Dgridstreamboundaryatt);
    frame->streamBoundary = std::make_shared<simplecoveragerec>();
    sbCollectChannelArcs(*frame->streamBoundary, gssha::EModelControl::GetActiveCoverage());
    sbBuildSides(*frame->streamBoundary, frame);
    sbDrawCoverage(*frame->streamBoundary);
}

void sbDrawCoverage(const simplecoveragerec &coverage) {
    for (const auto &arc : coverage.arcs)
        for (const auto *side : {arc->leftSide.get(), arc->rightSide.get()})
            if (side)
                for (const auto &segment : sbSideLineSegments(*side))
                    DrawBankSegment(segment);
    std::pair<Pt3d, Pt3d> cap;
    for (const auto &node : coverage.nodes)
        if (sbNodeCap(*node, cap))
            DrawBankSegment(cap);
}
