#include "source/Feature/CoverageLookup.h"

#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"

#include <strings.h>

namespace cov {

fpointrec *GetPtFromId(int a_id, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return nullptr;
    for (fpointrec *first : {coverage->nodelist.list, coverage->pointlist.list})
        for (fpointrec *point = first; point; point = point->next)
            if (point->node && point->node->id == a_id)
                return point;
    return nullptr;
}

farcrec *GetArcFromId(int a_id, zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage)
        return nullptr;
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        if (arc->id == a_id)
            return arc;
    return nullptr;
}

std::string MakeUniqueName(const std::string &a_name) {
    std::string candidate = a_name;
    for (int n = 1;;) {
        bool taken = false;
        for (const zyl::coveragerec *coverage = feCoverageList().list; coverage && !taken;
             coverage = coverage->next)
            taken = strcasecmp(feGetCoverageName(coverage).c_str(), candidate.c_str()) == 0;
        if (!taken)
            return candidate;
        candidate = a_name + " (" + std::to_string(++n) + ")";
    }
}

} // namespace cov
