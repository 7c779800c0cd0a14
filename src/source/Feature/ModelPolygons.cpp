#include "source/Feature/ModelPolygons.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/Hydrology/HydroTree.h"

#include <cmath>

namespace {

constexpr int kModelPolysGssha = 3;
constexpr int kModelPolysDrainageCoverage = 0;

// The polygons after the coverage's default one.
fpolyrec *FirstModelPoly(const zyl::coveragerec *a_coverage) {
    return a_coverage->polylist.list ? a_coverage->polylist.list->next : nullptr;
}

} // namespace

void feGetGsshaCoveragePolys(std::vector<fpolyrec *> &a_polys) {
    const zyl::coveragerec *coverage = gssha::EModelControl::GetActiveCoverage();
    if (!coverage)
        return;
    for (fpolyrec *poly = FirstModelPoly(coverage); poly; poly = poly->next)
        a_polys.push_back(poly);
}

std::vector<fpolyrec *> feGetTreeObjectPolys(const DrainageUnit *a_object) {
    std::vector<fpolyrec *> linked;
    std::vector<zyl::coveragerec *> drainage;
    feGetCoveragesOfType(drainage, kModelPolysDrainageCoverage, nullptr);
    for (const zyl::coveragerec *coverage : drainage)
        for (fpolyrec *poly = FirstModelPoly(coverage); poly; poly = poly->next)
            if (poly->atts && poly->atts->basin.lock().get() == a_object)
                linked.push_back(poly);
    return linked;
}

void feGetTreePolys(std::vector<fpolyrec *> &a_polys) {
    const HydroTree *tree = tiGetActiveTree();
    if (!tree)
        return;
    std::vector<DrainageUnit *> objects;
    tiGetOutlets(tree, objects, true);
    for (const DrainageUnit *object : objects) {
        const std::vector<fpolyrec *> linked = feGetTreeObjectPolys(object);
        a_polys.insert(a_polys.end(), linked.begin(), linked.end());
    }
}

fpolyrec *feGetLargestTreeObjectPoly(const DrainageUnit *a_object) {
    fpolyrec *largest = nullptr;
    double largestArea = -0.000001;
    for (fpolyrec *poly : feGetTreeObjectPolys(a_object)) {
        const double area = std::fabs(fePolyArea(poly));
        if (area > largestArea) {
            largest = poly;
            largestArea = area;
        }
    }
    return largest;
}

void feGetModelPolys(std::vector<fpolyrec *> &a_polys, int a_model) {
    a_polys.clear();
    if (a_model == kModelPolysGssha) {
        feGetGsshaCoveragePolys(a_polys);
        if (!a_polys.empty())
            return;
    }
    feGetTreePolys(a_polys);
}
