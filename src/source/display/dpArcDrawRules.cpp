#include "source/display/dpArcDrawRules.h"

#include "Shared1/graphics/displayattribute.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmLinkAttClasses.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/EDispAtt.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kArcAgainstFlowTolerance = 1e-6;

enum ArcDrawCoverageType {
    kArcDrawGssha = 3,
    kArcDrawCenterline = 20,
    kArcDrawKv4Culvert = 25,
    kArcDrawStormDrain = 26,
    kArcDrawSanitarySewer = 27,
    kArcDrawWaterDistribution = 29
};

zyl::displayattribute *ArcAttributeIfShown(zyl::displayattribute &attribute) {
    return attribute.on ? &attribute : nullptr;
}

zyl::displayattribute *StreamOrAdverse(const farcrec *arc) {
    return dpIsAdverseShown() && arc->adverse ? &g_adverseatt : &g_streamfeatureatt;
}

bool HasCenterlineFlag(const farcrec *arc) {
    return arc->atts && arc->atts->centerlineFlag && *arc->atts->centerlineFlag == 1;
}

struct ArcTypeAttribute {
    int arcType;
    zyl::displayattribute *attribute;
};

// The attribute the table gives the arc type, when shown.
zyl::displayattribute *ShownAttributeOfArcType(std::initializer_list<ArcTypeAttribute> table,
                                               int arcType) {
    for (const ArcTypeAttribute &entry : table)
        if (entry.arcType == arcType)
            return ArcAttributeIfShown(*entry.attribute);
    return nullptr;
}

zyl::displayattribute *Kv4ArcAttribute(int arcType) {
    return ShownAttributeOfArcType({{48, &g_kv4Culvert},
                                    {47, &g_kv4Roadway},
                                    {49, &g_kv4Tailwater},
                                    {50, &g_kv4UpstreamChannel}},
                                   arcType);
}

zyl::displayattribute *TypedArcAttribute(int arcType) {
    return ShownAttributeOfArcType({{44, &g_drainagepipefeatureatt},
                                    {45, &g_GsshaPipeAtt},
                                    {32, &g_lakefeaturearcatt},
                                    {2, &g_ridgefeatureatt}},
                                   arcType);
}

} // namespace

dpArcLineChoice dpChooseArcLine(const farcrec *arc) {
    dpArcLineChoice choice;
    const int coverageType = feGetCoverageType(arc->coverage);
    const int arcType = arc->Type();
    if (coverageType == kArcDrawCenterline) {
        choice.attribute = HasCenterlineFlag(arc) && g_streamfeatureatt.on ? StreamOrAdverse(arc)
                                                                           : &g_genericarcatt;
        return choice;
    }
    if (arcType == 0 && g_genericarcatt.on) {
        choice.attribute = &g_genericarcatt;
        return choice;
    }
    if (feArcIsStream(arc) && arcType != 44 && arcType != 45 && g_streamfeatureatt.on) {
        choice.attribute = StreamOrAdverse(arc);
        return choice;
    }
    if ((choice.attribute = TypedArcAttribute(arcType)))
        return choice;
    if (arcType == 46 && SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt().GetDisplay()) {
        choice.stormDrainLink = true;
        return choice;
    }
    if (coverageType == kArcDrawKv4Culvert) {
        choice.attribute = Kv4ArcAttribute(arcType);
        return choice;
    }
    choice.attribute = ArcAttributeIfShown(g_genericarcatt);
    return choice;
}

const zyl::displayattribute *dpChooseArcHighlightLine(const farcrec *arc) {
    const int arcType = arc->Type();
    if (arcType == 0 && g_genericarcatt.on)
        return &g_genericarcatt;
    if (feArcIsStream(arc) && arcType != 44 && arcType != 45 && g_streamfeatureatt.on)
        return StreamOrAdverse(arc);
    if (const zyl::displayattribute *typed = TypedArcAttribute(arcType))
        return typed;
    if (feGetCoverageType(arc->coverage) == kArcDrawKv4Culvert && dpIsKv4ArcShown())
        return Kv4ArcAttribute(arcType);
    return nullptr;
}

bool dpIsAdverseShown() {
    return feGetCoverageType(feGetActiveCoverage()) == kArcDrawGssha && g_adverseatt.on;
}

bool dpIsKv4ArcShown() {
    return feGetCoverageType(feGetActiveCoverage()) == kArcDrawKv4Culvert &&
           (g_kv4Culvert.on || g_kv4Roadway.on || g_kv4Tailwater.on || g_kv4UpstreamChannel.on);
}

bool dpHasDrainageData() {
    const tinrecord *tin = tnGetActiveTin();
    return feGetDrainageCoverageContents(nullptr) || (tin && flHasDrainageData(*tin));
}

void dpGetArcArrowMode(const farcrec *arc, bool &arrow, bool &alongArc) {
    const int arcType = arc->Type();
    switch (feGetCoverageType(arc->coverage)) {
    case kArcDrawCenterline:
        arrow = alongArc = HasCenterlineFlag(arc);
        return;
    case kArcDrawKv4Culvert:
        arrow = alongArc = arcType >= 48 && arcType <= 50;
        return;
    case kArcDrawStormDrain:
    case kArcDrawSanitarySewer:
    case kArcDrawWaterDistribution:
        arrow = alongArc = true;
        return;
    default:
        arrow = feArcIsStream(arc);
        alongArc = false;
        return;
    }
}

bool dpIsSegmentAgainstFlow(double zFrom, double zTo, bool alongArc) {
    const double rise = zTo - zFrom;
    return alongArc ? rise > kArcAgainstFlowTolerance : -rise > kArcAgainstFlowTolerance;
}

bool dpGetArcMidpoint(const farcrec *arc, Pt3d &midpoint, Pt3d &directionVertex, bool alongArc) {
    std::vector<Pt3d> points;
    feGetArcPoints(arc, points, nullptr);
    double total = 0;
    for (size_t k = 1; k < points.size(); ++k)
        total += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    if (!(total > 0))
        return false;
    // Rounding may leave a sliver of the half beyond the last segment: it
    // counts as that segment's end.
    double remaining = total / 2;
    for (size_t k = 1; k < points.size(); ++k) {
        const Pt3d &start = points[k - 1];
        const Pt3d &end = points[k];
        const double length = std::hypot(end.x - start.x, end.y - start.y);
        if (length <= 0)
            continue;
        const double t = std::min(remaining / length, 1.0);
        midpoint = Pt3d(start.x + t * (end.x - start.x), start.y + t * (end.y - start.y),
                        start.z + t * (end.z - start.z));
        directionVertex = alongArc ? end : start;
        if (remaining <= length)
            break;
        remaining -= length;
    }
    return true;
}
