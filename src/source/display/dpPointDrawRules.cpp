#include "source/display/dpPointDrawRules.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"

namespace {

constexpr int kGsshaStormDrainCoverage = 28;
constexpr int kInletTypeColumn = 4;

bool IsInletCode(int code) { return code >= 1 && code <= 9; }

// The inlet code of an interior vertex from its arc's storm-drain data.
bool VertexInletCode(const fpointrec *vertex, int &code) {
    const farcrec *arc = vertex->coverage->arclist.FindArcWithPoint(vertex, false);
    if (!arc || !arc->atts)
        return false;
    size_t index = 0;
    for (const fpointptrrec *entry = arc->points; entry; entry = entry->next, ++index) {
        if (entry->fpoint != vertex)
            continue;
        if (index >= arc->atts->stormDrainInlets.size())
            return false;
        code = arc->atts->stormDrainInlets[index];
        return true;
    }
    return false;
}

} // namespace

bool dpIsLinkBreakNode(const fpointrec *node) {
    if (!node->node || !node->node->atts)
        return false;
    if (node->node->atts->type == 1)
        return true;
    int streams = 0;
    for (const farcptrrec *entry = node->node->arclist; entry; entry = entry->next)
        if (feArcIsStream(entry->farc))
            ++streams;
    return streams > 2;
}

bool dpIsStormDrainInlet(const fpointrec *point) {
    if (!point->coverage || feGetCoverageType(point->coverage) != kGsshaStormDrainCoverage)
        return false;
    int code = 0;
    if (point->node && point->node->atts)
        return cov::Atts(point->coverage).GetPtNodeAtt(point->node->id, kInletTypeColumn, code) &&
               IsInletCode(code);
    if (point->node)
        return false;
    return VertexInletCode(point, code) && IsInletCode(code);
}
