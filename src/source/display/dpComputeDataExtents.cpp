#include "source/display/dpDataExtents.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/etree/ETreeItemCadFile.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "shared/gis/gisLayers.h"
#include "shared/image/EImage.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/Hydrology/tiGetTreeExtents.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/scatter/scDisplaySwitches.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/tinrecord.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kExtentsHuge = std::numeric_limits<double>::max();

struct dpViewBoxCorners {
    Pt3d min{0, 0, -1000};
    Pt3d max{0, 0, 1000};
};
dpViewBoxCorners &ViewBoxCorners() {
    static dpViewBoxCorners corners;
    return corners;
}

// One walk over the displayed data: the first point found sets all six
// extents, and each kind that finds something clears the empty flag.
struct DataExtentsWalk {
    bool empty = true;
    bool first = true;

    void Add(double a_x, double a_y, double a_z) {
        dpExtendDataExtents(Pt3d(a_x, a_y, a_z), first);
    }
    void Add(const Pt3d &a_point) { dpExtendDataExtents(a_point, first); }

    void AddTins();
    void AddCoverages();
    void AddDem();
    void AddValueGrids();
    void AddActive2DGrid();
    void AddCadDrawings();
    void AddDrawingObjects();
    void AddScatterSets();
    void AddGisLayers();
    void AddImages();
};

void DataExtentsWalk::AddTins() {
    for (const tinrecord *tin = tnTinList().head; tin; tin = tin->next) {
        if (!tin->visible)
            continue;
        empty = false;
        const bool hasValues = tin->vertices.scalarDatasets.GetActiveFunction() != nullptr;
        for (const vertexrec *vertex = tin->vertices.head; vertex; vertex = vertex->next) {
            Add(vertex->x, vertex->y, vertex->z);
            if (hasValues)
                Add(vertex->x, vertex->y, vertex->activeValue);
        }
    }
}

// The coincidence tolerance follows the plan range of these points alone.
void DataExtentsWalk::AddCoverages() {
    double xMin = kExtentsHuge, xMax = -kExtentsHuge, yMin = kExtentsHuge, yMax = -kExtentsHuge;
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next) {
        if (!coverage->visible)
            continue;
        for (const fpointlisttype *list : {&coverage->nodelist, &coverage->pointlist})
            for (const fpointrec *point = list->list; point; point = point->next) {
                Add(point->location);
                xMin = std::min(xMin, point->location.x);
                xMax = std::max(xMax, point->location.x);
                yMin = std::min(yMin, point->location.y);
                yMax = std::max(yMax, point->location.y);
            }
    }
    if (xMin > xMax)
        return;
    empty = false;
    feSetCoincidenceTolerance(xMin, xMax, yMin, yMax);
}

void DataExtentsWalk::AddDem() {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem || dem->cells.empty())
        return;
    const bool shown =
        g_dempointatt.on || cnGetGlobalContourOptions()->contoursatt.on || g_demflatcellatt.on ||
        g_demnodatacellatt.on || g_demdepressioncellatt.on || g_demwatershedatt.on ||
        g_demstreamatt.on ||
        (dem->HasCellData() &&
         (g_demflowdirectionatt.on || g_demflowaccumulationatt.on || g_demcolorfillbasinsatt));
    if (!shown)
        return;
    empty = false;
    for (std::int32_t col = 0; col < dem->NumCols(); ++col)
        for (std::int32_t row = 0; row < dem->NumRows(); ++row)
            if (const zyl::dem::demcell &cell = dem->cells[col][row]; cell.IsActive())
                Add(dem->GetXMin() + col * dem->GetDx(), dem->GetYMin() + row * dem->GetDy(),
                    cell.elevation);
}

template <class Grid> void AddValueGridCells(DataExtentsWalk &a_walk, const Grid &a_grid) {
    for (std::int32_t col = 0; col < a_grid.numCols; ++col)
        for (std::int32_t row = 0; row < a_grid.numRows; ++row)
            if (a_grid.At(col, row) >= 0)
                a_walk.Add(a_grid.xMin + col * a_grid.dx, a_grid.yMin + row * a_grid.dy, 0);
}

void DataExtentsWalk::AddValueGrids() {
    if (g_displaydemlandusegrids && dmLandUseGrid().Exists()) {
        empty = false;
        AddValueGridCells(*this, dmLandUseGrid());
    }
    if (g_displaydemsoiltypegrids && dmSoilTypeGrid().Exists()) {
        empty = false;
        AddValueGridCells(*this, dmSoilTypeGrid());
    }
    if (g_displaydemrainfallgrids && dmRainfallGrid().Exists()) {
        empty = false;
        AddValueGridCells(*this, dmRainfallGrid());
    }
}

// Inactive elements count only while inactive cells are shown.
void DataExtentsWalk::AddActive2DGrid() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid || grid->cells.empty())
        return;
    const bool shown = cnDatasetContoursShown(grid->scalarlist.GetActiveFunction()) ||
                       g_2Dgridnodeatt.on || g_2Dgridcellatt.on || g_2Dgridboundaryatt.on ||
                       g_2Dgridinactivecellatt.on || g_2Dgridnodalelevationsatt.on ||
                       g_2Dgridorientationindicesatt.on;
    if (!shown)
        return;
    empty = false;
    const bool all = g_2Dgridinactivecellatt.on;
    auto addElement = [this, grid](int a_i, int a_j, float a_elevation) {
        const Pt3d location = fdGetNodeLocationAt(grid, a_i, a_j);
        Add(location);
        Add(location.x, location.y, a_elevation);
    };
    if (grid->type == 1) {
        for (const fdcellrec *cell : grid->cells)
            if (cell && (cell->active || all))
                addElement(cell->i, cell->j, cell->value);
        return;
    }
    for (const fdnoderec *node : grid->nodes)
        if (node && (node->active || all))
            addElement(node->i, node->j, node->value);
}

// Any CAD item counts, even one whose drawing has no extents.
void DataExtentsWalk::AddCadDrawings() {
    if (cadVisitLayerItemBounds([this](const Pt3d &a_low, const Pt3d &a_high) {
            Add(a_low);
            Add(a_high);
        }))
        empty = false;
}

// Shown lines add their vertices, shapes their corners and texts their
// places; any drawing object counts, shown or not.
void DataExtentsWalk::AddDrawingObjects() {
    if (g_displaymapline)
        for (const MapDrawObject &line : g_maplines)
            for (const MapLineVertex &vertex : line.vertices)
                Add(vertex.location);
    if (g_displaymaprect)
        for (const MapDrawObject &shape : g_maprects)
            for (const Pt3d &corner : shape.corners)
                Add(corner);
    if (g_displaymaptext)
        for (const MapDrawObject &text : g_maptexts)
            Add(text.location);
    if (!g_maplines.empty() || !g_maprects.empty() || !g_maptexts.empty())
        empty = false;
}

// A scatter set counts once the switches allow it, even without points.
void DataExtentsWalk::AddScatterSets() {
    if (!scGetDisplaySwitches().AnyOn())
        return;
    for (const scatterrec *scatter = scScatterSetList; scatter; scatter = scatter->next) {
        empty = false;
        for (const vertexrec *vertex = scatter->vertices.head; vertex; vertex = vertex->next)
            Add(vertex->x, vertex->y, vertex->z);
    }
}

void DataExtentsWalk::AddGisLayers() {
    if (!gisHasLayers())
        return;
    Pt3d low(kExtentsHuge, kExtentsHuge, kExtentsHuge),
        high(-kExtentsHuge, -kExtentsHuge, -kExtentsHuge);
    gisGetLayersExtents(low, high);
    if (low.x > high.x)
        return;
    empty = false;
    Add(low);
    Add(high);
}

// Online images count only when they are all there is.
void DataExtentsWalk::AddImages() {
    const auto &images = zyl::ImageList();
    const bool onlyOnline =
        empty && std::all_of(images.begin(), images.end(),
                             [](const auto &image) { return image->isOnlineLayer != 0; });
    double xMin = kExtentsHuge, xMax = -kExtentsHuge, yMin = kExtentsHuge, yMax = -kExtentsHuge;
    for (const auto &image : images) {
        Pt3d low, high;
        if (!image->IsDisplayed() || (image->isOnlineLayer && !onlyOnline) ||
            !image->GetBounds(low, high, false))
            continue;
        xMin = std::min(xMin, low.x);
        xMax = std::max(xMax, high.x);
        yMin = std::min(yMin, low.y);
        yMax = std::max(yMax, high.y);
    }
    if (xMin > xMax)
        return;
    empty = false;
    Add(xMin, yMin, 0);
    Add(xMax, yMax, 0);
}

} // namespace

dpDataExtentsRecord &dpDataExtents() {
    static dpDataExtentsRecord extents;
    return extents;
}

void dpGetViewBox(Pt3d &a_min, Pt3d &a_max) {
    a_min = ViewBoxCorners().min;
    a_max = ViewBoxCorners().max;
}

void dpSetViewBox(const Pt3d &a_min, const Pt3d &a_max) {
    ViewBoxCorners().min = a_min;
    ViewBoxCorners().max = a_max;
}

void dpResetViewBox() { dpSetViewBox(Pt3d(0, 0, -1000), Pt3d(0, 0, 1000)); }

void dpExtendDataExtents(const Pt3d &a_point, bool &a_first) {
    dpDataExtentsRecord &extents = dpDataExtents();
    if (a_first) {
        extents = {a_point, a_point};
        a_first = false;
    }
    gmAddToExtents(a_point, extents.min, extents.max);
}

void dpAddTreeExtents(bool &a_empty, bool &a_first) {
    if (!dpGetDrawModeFlags())
        return;
    Pt3d low(kExtentsHuge, kExtentsHuge, kExtentsHuge),
        high(-kExtentsHuge, -kExtentsHuge, -kExtentsHuge);
    unsigned char failure = 1;
    tiGetTreeExtents(tiGetActiveTree(), low, high, failure);
    if (failure)
        return;
    a_empty = false;
    dpExtendDataExtents(low, a_first);
    dpExtendDataExtents(high, a_first);
}

void dpComputeDataExtents(bool &a_empty, bool /*a_skipLinkedMap: no map view is attached yet*/) {
    DataExtentsWalk walk;
    dpAddTreeExtents(walk.empty, walk.first);
    walk.AddTins();
    walk.AddCoverages();
    walk.AddDem();
    walk.AddValueGrids();
    walk.AddActive2DGrid();
    walk.AddCadDrawings();
    walk.AddDrawingObjects();
    walk.AddScatterSets();
    walk.AddGisLayers();
    walk.AddImages();
    a_empty = walk.empty;

    const dpDataExtentsRecord &extents = dpDataExtents();
    const Pt3d range = extents.max - extents.min;
    const double xyTolerance = (range.y + range.x) * 0.5 / 1e9;
    const double elevationTolerance = std::max(range.z / 1e9, 1e-6);
    gmXyTol(true, std::max(xyTolerance, 1e-6));
    dpElevationTolerance = elevationTolerance;
    gmZTol(true, elevationTolerance);
    ViewBoxCorners().min.z = extents.min.z;
    ViewBoxCorners().max.z = extents.max.z;
}
