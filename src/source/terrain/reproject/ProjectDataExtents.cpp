#include "source/terrain/reproject/ProjectDataExtents.h"

#include "shared/arcgis/EGenericfile.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/etree/ETreeItemCadFile.h"
#include "shared/feature/coveragerec.h"
#include "shared/gis/gisLayers.h"
#include "shared/image/EImage.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/tiGetTreeExtents.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

unsigned char wizardMapImport = 0;

namespace {

struct ExtentsBox {
    double &xMin, &xMax, &yMin, &yMax;

    void Widen(double a_x, double a_y) {
        xMin = std::min(xMin, a_x);
        xMax = std::max(xMax, a_x);
        yMin = std::min(yMin, a_y);
        yMax = std::max(yMax, a_y);
    }
    void Widen(const Pt3d &a_point) { Widen(a_point.x, a_point.y); }
    void WidenByVertices(const vertexset &a_vertices) {
        for (const vertexrec *vertex = a_vertices.head; vertex; vertex = vertex->next)
            Widen(vertex->x, vertex->y);
    }
};

bool AddImageExtents(ExtentsBox &a_box, bool a_ignoreLoneImage, bool a_skipOnlineImages) {
    std::vector<int> ids;
    zyl::GetImageIds(ids);
    if (a_ignoreLoneImage && ids.size() < 2)
        return false;
    bool found = false;
    for (int id : ids) {
        const std::shared_ptr<zyl::EImage> image = zyl::FindImageById(id);
        if (!image || (a_skipOnlineImages && image->isOnlineLayer))
            continue;
        Pt3d low, high;
        if (image->GetBounds(low, high, false)) {
            found = true;
            a_box.Widen(low);
            a_box.Widen(high);
        }
    }
    return found;
}

bool AddCadExtents(ExtentsBox &a_box) {
    return cadVisitLayerItemBounds([&a_box](const Pt3d &a_low, const Pt3d &a_high) {
        a_box.Widen(a_low);
        a_box.Widen(a_high);
    });
}

} // namespace

bool GetProjectDataExtents(double *a_xMin, double *a_xMax, double *a_yMin, double *a_yMax,
                           const unsigned char *a_ignoreLoneImage, const unsigned char *a_skipTree,
                           const unsigned char *a_skipOnlineImages) {
    const double big = std::numeric_limits<double>::max();
    *a_xMin = *a_yMin = big;
    *a_xMax = *a_yMax = -big;
    ExtentsBox box{*a_xMin, *a_xMax, *a_yMin, *a_yMax};
    bool found = false;

    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        found = true;
        box.WidenByVertices(tin->vertices);
    }
    if (const fdgridrecord *grid = fdGetActiveGrid(); grid && !grid->cells.empty()) {
        found = true;
        AddActiveGridExtents(*a_xMin, *a_xMax, *a_yMin, *a_yMax);
    }
    for (const scatterrec *scatter = scScatterSetList; scatter; scatter = scatter->next) {
        found = true;
        box.WidenByVertices(scatter->vertices);
    }
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next)
        found = GetCoverageExtents(coverage, *a_xMin, *a_xMax, *a_yMin, *a_yMax) || found;
    found = AddImageExtents(box, *a_ignoreLoneImage != 0, *a_skipOnlineImages != 0) || found;
    if (const auto dem = zyl::dem::GetActiveDem()) {
        found = true;
        AddDemExtents(*a_xMin, *a_xMax, *a_yMin, *a_yMax, *dem);
    }
    for (const ValueGrid *grid : std::initializer_list<const ValueGrid *>{
             &dmSoilTypeGrid(), &dmLandUseGrid(), &dmRainfallGrid()}) {
        if (!grid->Exists())
            continue;
        found = true;
        box.Widen(grid->xMin, grid->yMin);
        box.Widen(grid->xMax, grid->yMax);
    }
    if (gisHasLayers()) {
        found = true;
        Pt3d low, high;
        gisGetLayersExtents(low, high);
        box.Widen(low);
        box.Widen(high);
    }
    found = AddCadExtents(box) || found;
    if (!*a_skipTree) {
        // The tree's icons only widen a box that other data made.
        unsigned char failure = 1;
        Pt3d low(big, big, big), high(-big, -big, -big);
        tiGetTreeExtents(tiGetActiveTree(), low, high, failure);
        if (!failure) {
            box.Widen(low);
            box.Widen(high);
        }
    }
    if (!found)
        *a_xMin = *a_xMax = *a_yMin = *a_yMax = 0;
    return found;
}

bool GetCoverageExtents(const zyl::coveragerec *a_coverage, double &a_xMin, double &a_xMax,
                        double &a_yMin, double &a_yMax) {
    Pt3d low, high;
    if (!a_coverage || !a_coverage->GetExtents(low, high))
        return false;
    ExtentsBox box{a_xMin, a_xMax, a_yMin, a_yMax};
    box.Widen(low);
    box.Widen(high);
    return true;
}

void AddActiveGridExtents(double &a_xMin, double &a_xMax, double &a_yMin, double &a_yMax) {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return;
    a_xMin = std::min(a_xMin, grid->xmin);
    a_xMax = std::max(a_xMax, grid->xmax);
    a_yMin = std::min(a_yMin, grid->ymin);
    a_yMax = std::max(a_yMax, grid->ymax);
}

void AddDemExtents(double &a_xMin, double &a_xMax, double &a_yMin, double &a_yMax,
                   const zyl::dem::demrecord &a_dem) {
    a_xMin = std::min(a_xMin, a_dem.GetXMin());
    a_xMax = std::max(a_xMax, a_dem.GetXMax());
    a_yMin = std::min(a_yMin, a_dem.GetYMin());
    a_yMax = std::max(a_yMax, a_dem.GetYMax());
}

bool IsGeographicGisLayer(const zyl::EGenericfile *a_layer) {
    Pt3d low, high;
    if (!a_layer || !a_layer->GetExtents(low, high))
        return false;
    for (const Pt3d &corner : {low, high})
        if (!(std::fabs(corner.x) <= 180.0 && std::fabs(corner.y) <= 90.0))
            return false;
    return true;
}

void SetWizardMapImportFlag(const unsigned char *a_flag) { wizardMapImport = *a_flag; }
