#include "source/Hydrology/flFindBasinAtPoint.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "source/Hydrology/HydroTree.h"

DrainageUnit *flFindBasinAtPoint(const Pt3d &point, zyl::coveragerec *drainageCoverage) {
    if (!drainageCoverage)
        return nullptr;
    for (const fpolyrec *poly = drainageCoverage->polylist.list; poly; poly = poly->next) {
        if (poly->id == 0 || !poly->atts)
            continue;
        const std::shared_ptr<DrainageUnit> basin = poly->atts->basin.lock();
        if (!basin)
            continue;
        PolygonLoops loops;
        poly->GetLoopPoints(loops, false);
        if (feLoopsHoldPoint(loops, point.x, point.y))
            return basin.get();
    }
    return nullptr;
}
