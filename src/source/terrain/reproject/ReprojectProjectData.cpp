#include "source/terrain/reproject/ReprojectProjectData.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/latlon/LaGetReprojection.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/metadata/ScatterName.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Hydrology/BasinFlags.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpFrameAll.h"
#include "source/scatter/ScatterCoordSys.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/reproject/ProjectDataExtents.h"
#include "source/terrain/reproject/ReprojectDem.h"
#include "source/terrain/reproject/ReprojectValueGrids.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/TinCoordSys.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char *kNothingToReproject = "There is nothing to reproject.";
constexpr const char *kBasinWarning = "Basin data must be recomputed after reprojection.";

// Declares the holder's coordinates to be in a_from and converts them. A
// holder that cannot convert keeps its coordinates and system; the error
// names its object and the caller goes on.
void ReprojectHolder(zyl::latlon::NodeCoordSys &a_holder, const zyl::LaCoordinateSystem &a_from,
                     const zyl::LaCoordinateSystem &a_to) {
    const zyl::LaCoordinateSystem before(*a_holder.CoordSys());
    try {
        a_holder.ChangeCoordSys(a_from);
        a_holder.ReprojectTo(a_to);
    } catch (const std::exception &) {
    }
    if (*a_holder.CoordSys() == a_to)
        return;
    a_holder.ChangeCoordSys(before);
    gnShowMessage(gnMessageError,
                  "Error transforming " + a_holder.Description() +
                      ". Please make sure that the projections chosen are correct.",
                  false);
}

void ConvertIconPosition(Pt3d &a_position, const zyl::LaCoordinateSystem &a_from,
                         const zyl::LaCoordinateSystem &a_to) {
    LaGetLatlon().ConvertSingleCoord(a_position, a_from, a_to);
}

void ConvertSchematicIcons(RivModRivSchematic::EHydraulicSchematic &a_schematic,
                           const zyl::LaCoordinateSystem &a_from,
                           const zyl::LaCoordinateSystem &a_to) {
    if (const auto &linkNode = a_schematic.linkNodeSchematic) {
        for (const auto *elements : {&linkNode->firstElements, &linkNode->secondElements})
            for (const auto &element : *elements)
                if (element)
                    for (Pt3d &position : element->positions)
                        ConvertIconPosition(position, a_from, a_to);
    }
    for (RivModRivSchematic::ESchematicRecord &record : a_schematic.records) {
        for (Pt3d &position : record.positions)
            ConvertIconPosition(position, a_from, a_to);
        for (auto &entry : record.entries)
            for (Pt3d &position : entry)
                ConvertIconPosition(position, a_from, a_to);
    }
}

void ConvertTreeIcons(HydroTree &a_tree, const zyl::LaCoordinateSystem &a_from,
                      const zyl::LaCoordinateSystem &a_to) {
    std::vector<DrainageUnit *> basins;
    tiGetOutlets(&a_tree, basins, true);
    for (DrainageUnit *basin : basins) {
        ConvertIconPosition(basin->iconPos, a_from, a_to);
        if (basin->hasLabelPos)
            ConvertIconPosition(basin->labelPos, a_from, a_to);
    }
    for (const auto &outlet : a_tree.outlets)
        ConvertIconPosition(outlet->iconPos, a_from, a_to);
}

// The box of a list of vertices; false without any.
bool GetVertexExtents(const vertexset &a_vertices, double &a_xMin, double &a_xMax, double &a_yMin,
                      double &a_yMax) {
    if (!a_vertices.head)
        return false;
    a_xMin = a_yMin = std::numeric_limits<double>::max();
    a_xMax = a_yMax = -std::numeric_limits<double>::max();
    for (const vertexrec *vertex = a_vertices.head; vertex; vertex = vertex->next) {
        a_xMin = std::min(a_xMin, vertex->x);
        a_xMax = std::max(a_xMax, vertex->x);
        a_yMin = std::min(a_yMin, vertex->y);
        a_yMax = std::max(a_yMax, vertex->y);
    }
    return true;
}

void FinishObjectReprojection() {
    dpFrameAll();
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

// The steps shared by the TIN and scatter-set entries of the explorer: ask
// for the systems of the object's points, then convert.
template <class Convert>
void ReprojectVertexObject(const vertexset &a_vertices, zyl::latlon::NodeCoordSys &a_holder,
                           const std::string &a_name, Convert a_convert) {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!GetVertexExtents(a_vertices, xMin, xMax, yMin, yMax)) {
        gnShowMessage(gnMessageError, kNothingToReproject, false);
        return;
    }
    zyl::LaCoordinateSystem from(*a_holder.CoordSys());
    zyl::LaCoordinateSystem to;
    if (!zyl::LaGetReprojection(xMin, xMax, yMin, yMax, from, to, false, a_name))
        return;
    LaGetLatlon().SetCurrentCoordSys(to);
    a_convert(from, to);
    FinishObjectReprojection();
}

} // namespace

void ReprojectTin(tinrecord *a_tin, const zyl::LaCoordinateSystem &a_from,
                  const zyl::LaCoordinateSystem &a_to) {
    // Moving the vertices frees the TIN's contours and display caches.
    ReprojectHolder(*a_tin->GetCoordSys(), a_from, a_to);
    vrBuildVertexElevationFunction(a_tin->vertices, a_tin->vertices.scalarDatasets, a_tin, nullptr);
    if (tinBasinsComputed) {
        gnShowMessage(gnMessageWarning, kBasinWarning, false);
        tinBasinsComputed = 0;
    }
}

void ReprojectCoverage(zyl::coveragerec *a_coverage, const zyl::LaCoordinateSystem &a_from,
                       const zyl::LaCoordinateSystem &a_to) {
    ReprojectHolder(*a_coverage->coordsys, a_from, a_to);
    // The label locations follow the moved arcs and polygons.
    a_coverage->ChangeCoordSys(*a_coverage->coordsys->CoordSys());
    if (tinBasinsComputed || featureBasinsComputed) {
        gnShowMessage(gnMessageWarning, kBasinWarning, false);
        tinBasinsComputed = featureBasinsComputed = 0;
    }
}

void ReprojectScatterSet(scatterrec *a_set, const zyl::LaCoordinateSystem &a_from,
                         const zyl::LaCoordinateSystem &a_to) {
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    ReprojectHolder(*scGetSurfaceFunction(a_set).coordSys, a_from, a_to);
}

void ReprojectSchematicIcons(const zyl::LaCoordinateSystem &a_from,
                             const zyl::LaCoordinateSystem &a_to) {
    try {
        for (const auto &schematic : rhSchematics())
            if (schematic)
                ConvertSchematicIcons(*schematic, a_from, a_to);
    } catch (const std::exception &) {
        gnShowMessage(gnMessageError,
                      "Error transforming Hydraulic Modeling module icons. Please make "
                      "sure that the projections chosen are correct.",
                      false);
    }
}

void ReprojectTreeIcons(const zyl::LaCoordinateSystem &a_from,
                        const zyl::LaCoordinateSystem &a_to) {
    try {
        for (const auto &tree : tiTreeList())
            ConvertTreeIcons(*tree, a_from, a_to);
    } catch (const std::exception &) {
        gnShowMessage(gnMessageError,
                      "Error transforming tree icons. Please make sure that the "
                      "projections chosen are correct.",
                      false);
    }
}

void ReprojectProjectData() {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const unsigned char ignoreLoneImage = 0, skipTree = 1, skipOnlineImages = 1;
    if (!GetProjectDataExtents(&xMin, &xMax, &yMin, &yMax, &ignoreLoneImage, &skipTree,
                               &skipOnlineImages)) {
        gnShowMessage(gnMessageError, kNothingToReproject, false);
        return;
    }
    zyl::LaCoordinateSystem from(zyl::LaLatlon::CurrentCoordSys());
    zyl::LaCoordinateSystem to;
    if (!zyl::LaGetReprojection(xMin, xMax, yMin, yMax, from, to, true, ""))
        return;
    LaGetLatlon().SetCurrentCoordSys(to);

    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        ReprojectTin(tin, from, to);
    if (const fdgridrecord *grid = fdGetActiveGrid(); grid && !grid->cells.empty())
        gnShowMessage(gnMessageError, "2D grid will not be converted.", false);
    for (scatterrec *set = scScatterSetList; set; set = set->next)
        ReprojectScatterSet(set, from, to);
    for (zyl::coveragerec *coverage = feCoverageList().list; coverage; coverage = coverage->next)
        ReprojectCoverage(coverage, from, to);
    ReprojectSchematicIcons(from, to);
    ReprojectTreeIcons(from, to);
    for (const auto &dem : zyl::dem::GetAllDems()) {
        std::shared_ptr<zyl::dem::demrecord> converted;
        ReprojectDem(converted, from, to, dem);
        if (converted != dem)
            converted->GetCoordSys()->ChangeCoordSys(to);
    }
    ReprojectSoilTypeGrid(from, to);
    ReprojectLandUseGrid(from, to);
    ReprojectRainfallGrid(from, to);

    dpFrameAll();
    RequestGraphicsRefresh();
    SetProjectModifiedFlag(1, true);
}

void RunReprojectAll() { ReprojectProjectData(); }

bool ReprojectCoverageObject(zyl::coveragerec *a_coverage, zyl::LaCoordinateSystem &a_from,
                             zyl::LaCoordinateSystem &a_to, bool a_ask, bool a_refresh) {
    if (a_ask) {
        double xMin = std::numeric_limits<double>::max(), xMax = -xMin, yMin = xMin, yMax = -xMin;
        if (!GetCoverageExtents(a_coverage, xMin, xMax, yMin, yMax)) {
            gnShowMessage(gnMessageError, kNothingToReproject, false);
            return false;
        }
        a_from = *a_coverage->coordsys->CoordSys();
        a_to = zyl::LaCoordinateSystem();
        if (!zyl::LaGetReprojection(xMin, xMax, yMin, yMax, a_from, a_to, false,
                                    feGetCoverageName(a_coverage)))
            return false;
        LaGetLatlon().SetCurrentCoordSys(a_to);
    }
    ReprojectCoverage(a_coverage, a_from, a_to);
    if (a_refresh)
        FinishObjectReprojection();
    return true;
}

void ReprojectTinObject(tinrecord *a_tin) {
    if (!a_tin) {
        gnShowMessage(gnMessageError, kNothingToReproject, false);
        return;
    }
    ReprojectVertexObject(
        a_tin->vertices, *a_tin->GetCoordSys(), a_tin->name,
        [a_tin](const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to) {
            ReprojectTin(a_tin, a_from, a_to);
        });
}

void ReprojectScatterSetObject(scatterrec *a_set) {
    if (!a_set) {
        gnShowMessage(gnMessageError, kNothingToReproject, false);
        return;
    }
    ReprojectVertexObject(
        a_set->vertices, *scGetSurfaceFunction(a_set).coordSys, scGetScatterName(*a_set),
        [a_set](const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to) {
            ReprojectScatterSet(a_set, a_from, a_to);
        });
}
