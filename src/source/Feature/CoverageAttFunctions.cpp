#include "source/Feature/CoverageAttFunctions.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "shared/general/gnSetProgress.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/FeatureTypeNames.h"
#include "source/Feature/GsshaModelControl.h"

#include <cmath>

namespace cov {

namespace {

constexpr int kCafGssha = 3;
constexpr int kCafGsshaStormDrain = 28;
constexpr int kCafLakeArc = 32;

int CafCoverageType(const farcrec *a_arc) {
    return feGetCoverageType(feCoverageOrActive(a_arc->coverage));
}

// -1 when the arc has no row.
int CafTypeCell(const farcrec *a_arc) {
    int value = -1;
    Atts(feCoverageOrActive(a_arc->coverage)).GetArcAtt(a_arc->id, ArcGsshaEnums::COL_TYPE, value);
    return value;
}

int CafGsshaOldType(int a_typeCell, int a_oldType) {
    const gsshajobcontrolrecord *job = gssha::EModelControl::GetActiveJobControl();
    const bool erosion = job && job->soilErosion;
    const bool groundwater = job && job->groundwater;
    switch (a_typeCell) {
    case ArcGsshaEnums::TYPE_GENERIC:
        return genericarc;
    case ArcGsshaEnums::TYPE_STREAM:
        return generalstreamarc;
    case ArcGsshaEnums::TYPE_TRAP:
        if (erosion)
            return groundwater ? subsurfaceerodearc : erodearc;
        return groundwater ? subsurfacetrapezoidstreamarc : trapezoidstreamarc;
    case ArcGsshaEnums::TYPE_XSEC:
        return groundwater ? subsurfacebreakpointstreamarc : breakpointstreamarc;
    case ArcGsshaEnums::TYPE_EMBANK:
        return GSSHA_EMBANKMENT_ARC;
    default:
        return a_oldType;
    }
}

template <class Record, class Add>
bool CafAddRows(Record *a_first, int a_count, const char *a_message, Add a_add) {
    double fraction = 0.0;
    bool result = gnSetProgress(fraction, a_message, GN_PROGRESS_BEGIN, false);
    for (Record *record = a_first; record; record = record->next) {
        a_add(record);
        fraction += 1.0 / a_count;
        result = gnSetProgress(fraction, a_message, GN_PROGRESS_UPDATE, false);
    }
    return gnSetProgress(fraction, a_message, GN_PROGRESS_END, false) && result;
}

// A node is a link break exactly while a channel arc touches it.
void CafSetGsshaNode(ECovAtts &a_atts, const farcrec *a_arc, fpointrec *a_node) {
    bool channel = feIsChannelArc(a_arc);
    for (const farcptrrec *entry = a_node->node->arclist; entry && !channel; entry = entry->next)
        channel = feIsChannelArc(entry->farc);
    const int type = channel ? 1 : 0;
    if (a_node->node->atts)
        a_node->node->atts->type = type;
    a_atts.SetPtNodeAtt(a_node->node->id, PtGsshaEnums::COL_TYPE, type);
}

void CafSetStormDrainNode(ECovAtts &a_atts, const farcrec *a_arc, fpointrec *a_node, bool a_first) {
    const int id = a_node->node->id;
    if (a_arc->atts->type != GSSHA_PIPE_ARC) {
        a_atts.SetPtNodeAtt(id, PtGsshaEnums::COL_TYPE, 0);
        return;
    }
    a_atts.SetPtNodeAtt(id, PtGsshaEnums::COL_TYPE, 1);
    const struct {
        int column;
        double value;
    } defaults[] = {{PtGsshaStDrainEnums::COL_SJUNCMANAREA, 1.0},
                    {PtGsshaStDrainEnums::COL_WEIRLENGTH, 0.1},
                    {PtGsshaStDrainEnums::COL_ORIFICEDIA, 0.1}};
    for (const auto &d : defaults) {
        double value = 0.0;
        if (a_atts.GetPtNodeAtt(id, d.column, value) && std::fabs(value) <= 0.000001)
            a_atts.SetPtNodeAtt(id, d.column, d.value);
    }
    if (!a_first || !IsUpstreamPipe(a_arc))
        return;
    int inlet = -1;
    if (a_atts.GetPtNodeAtt(id, PtGsshaStDrainEnums::COL_SJUNCINLET, inlet) && inlet == 0)
        a_atts.SetPtNodeAtt(id, PtGsshaStDrainEnums::COL_SJUNCINLET,
                            IsNearGsshaNode(a_arc, a_node->location) ? 11 : 10);
}

} // namespace

void SetGsshaPtNodeType(farcrec *a_arc) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_arc->coverage);
    const int type = feGetCoverageType(coverage);
    if (type != kCafGssha && type != kCafGsshaStormDrain)
        return;
    ECovAtts &atts = Atts(coverage);
    for (int end = 0; end < 2; ++end) {
        fpointrec *node = a_arc->node[end];
        if (!node || !node->node)
            continue;
        if (type == kCafGssha)
            CafSetGsshaNode(atts, a_arc, node);
        else
            CafSetStormDrainNode(atts, a_arc, node, end == 0);
    }
}

bool IsUpstreamPipe(const farcrec *a_arc) {
    const fpointrec *first = a_arc->node[0];
    if (!first || !first->node || !first->node->arclist)
        return false;
    for (const farcptrrec *entry = first->node->arclist; entry; entry = entry->next) {
        const farcrec *other = entry->farc;
        if (other && other != a_arc && other->atts->type == GSSHA_PIPE_ARC &&
            other->node[1] == first)
            return false;
    }
    return true;
}

bool IsNearGsshaNode(const farcrec *a_arc, const Pt3d &a_location) {
    zyl::coveragerec *coverage = gssha::EModelControl::GetActiveCoverage();
    if (!coverage)
        return false;
    fpointrec *nearest = nullptr;
    const double distance = feFindNearestPoint(a_location.x, a_location.y, nearest, coverage, 'n');
    if (!nearest)
        return false;
    double limit = 0.0;
    const auto &cellWidth = gssha::ActiveGridCellWidthHook();
    if (!cellWidth || !cellWidth(limit))
        limit = feGetArcLength2D(a_arc) / 10.0;
    return distance < limit;
}

int ConvertArcTypeToNew(const farcrec *a_arc) {
    const int old = a_arc->atts->type;
    const int coverageType = CafCoverageType(a_arc);
    if (coverageType != kCafGssha && coverageType != kCafGsshaStormDrain)
        return old;
    switch (old) {
    case genericarc:
        return 0;
    case trapezoidstreamarc:
    case subsurfacetrapezoidstreamarc:
    case erodearc:
    case subsurfaceerodearc:
        return 2;
    case generalstreamarc:
    case GSSHA_PIPE_ARC:
        return 1;
    case breakpointstreamarc:
    case subsurfacebreakpointstreamarc:
        return 3;
    case GSSHA_EMBANKMENT_ARC:
        return 4;
    default:
        return old;
    }
}

void ConvertArcTypeToOld(farcrec *a_arc) {
    int &old = a_arc->atts->type;
    switch (CafCoverageType(a_arc)) {
    case kCafGssha:
        if (old != kCafLakeArc)
            old = CafGsshaOldType(CafTypeCell(a_arc), old);
        break;
    case kCafGsshaStormDrain:
        old = CafTypeCell(a_arc) == ArcGsshaStDrainEnums::TYPE_PIPE ? GSSHA_PIPE_ARC : genericarc;
        break;
    default:
        break;
    }
}

bool CreateAttTables(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return false;
    ECovAtts &atts = Atts(coverage);
    const auto addNode = [&](fpointrec *a_point) {
        if (a_point->node)
            atts.AddPtNode(a_point->node);
    };
    CafAddRows(coverage->nodelist.list, coverage->nodelist.numfpoints,
               "Creating Node Attribute Tables...", addNode);
    CafAddRows(coverage->pointlist.list, coverage->pointlist.numfpoints,
               "Creating Point Attribute Tables...", addNode);
    return CafAddRows(coverage->arclist.list, coverage->arclist.numfarcs,
                      "Creating Arc Attribute Tables...",
                      [&](farcrec *a_arc) { atts.AddArc(a_arc); });
}

} // namespace cov

bool feIsChannelArc(const farcrec *a_arc) {
    if (!a_arc)
        return false;
    switch (a_arc->atts->type) {
    case trapezoidstreamarc:
    case breakpointstreamarc:
    case subsurfacetrapezoidstreamarc:
    case subsurfacebreakpointstreamarc:
    case erodearc:
    case subsurfaceerodearc:
        return true;
    default:
        break;
    }
    const int cell = cov::CafTypeCell(a_arc);
    return cell == cov::ArcGsshaEnums::TYPE_TRAP || cell == cov::ArcGsshaEnums::TYPE_XSEC;
}
